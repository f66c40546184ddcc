#pragma once
// Platform and screen questions of the marble engine and the HUDs. The build answers as the Android
// game it is ported from: no editor, no web player, the Google Play store.

#include <string>

#include "foundation/time/TimeSpan.h"

class WUtil {
public:
    enum class Store {
        GooglePlay = 0, AppStore = 1, Amazon = 2, Xiaomi = 3, WebGL = 4, Gameroom = 5, WindowsPhone = 6,
        WindowsStore = 7, UWP = 8, Editor = 9, UnknownStore = 10,
    };

    // Long screen side over short side, so it is the same in portrait and landscape.
    static float GetAspectRatio();
    static float AspectRatioOf(int width, int height);
    static bool IsEditor() { return false; }
    static bool IsFBPlatform() { return false; }
    static bool IsIOS() { return false; }
    static bool IsAndroid() { return true; }
    static std::string GetPlayingPlatform() { return "Android"; }
    static bool IsWebGLPlatform() { return false; }
    static bool IsAmazonStore() { return false; }
    static Store GetPlayingStore() { return Store::GooglePlay; }
    static int GetActualWidth();
    static int GetActualHeight();
    static bool IsTablet() { return GetAspectRatio() < 1.34f; }
    static bool IsWideScreen() { return GetAspectRatio() > 1.7888889f; }

    // "1days 02hours:05minutes" and the like, the unit words localised.
    static std::string GetFormatedTime(const Tansy::TimeSpan& ts);
    static std::string GetTimeWithStartingZeroIfLessThan10(int time);
};
