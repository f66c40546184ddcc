#pragma once
// Platform and screen questions of the marble engine and the HUDs, the clipboard, network reachability,
// the device identifier and the frame-rate plug-in of the phone. The build answers as the Android game it
// is ported from: no web player, the Google Play store; it counts as the editor only when the setting
// "app.editor" is on (a designer's desktop run).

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
    static bool IsEditor();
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

    static void CopyToClipboard(const std::string& content);
    // True in the editor and on the web platforms; otherwise whether the device reports any network.
    static bool CheckInternetConnectivity();
    // Starts the frame-rate plug-in and keeps the screen on for 90 seconds without input.
    static void SetFramRate();
    // The static calls "RunTaks", "PauseTaks" and "ResumeTaks" of the phone's frame-rate plug-in (its
    // class is the setting "platform.frameRatePluginClass"); a failed call is ignored.
    static void FrameRateUIRun();
    static void FrameRateUIPause();
    static void FrameRateUIResume();
    // The MD5 digest of the phone's telephony identifier; without one, the engine's device identifier.
    static std::string GetDeviceID();

    // "1days 02hours:05minutes" and the like, the unit words localised.
    static std::string GetFormatedTime(const Tansy::TimeSpan& ts);
    static std::string GetTimeWithStartingZeroIfLessThan10(int time);

private:
    // Lowercase hexadecimal MD5 of the text's bytes; empty for an empty text.
    static std::string GetMd5Hash(const std::string& input);
    static void CallFrameRatePlugin(const char* method);
};
