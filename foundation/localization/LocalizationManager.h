#pragma once
// Player-visible texts by key, one string table per language. A key without entry is shown as the key
// itself, so code may pass literal texts through the same look-up.

#include <map>
#include <optional>
#include <string>

#include "engine/core/Enum.h"

namespace Tansy::Localization {

// The device-language values the language codes are chosen by.
enum class SystemLanguage {
    Unknown,
    Belarusian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Portuguese,
    Russian,
    SerboCroatian,
    Spanish,
    Swedish,
    Turkish,
    Ukrainian,
};
ENGINE_ENUM_NAMES(SystemLanguage, Unknown, Belarusian, Chinese, ChineseSimplified, ChineseTraditional, Czech,
                  Danish, Dutch, English, French, German, Indonesian, Italian, Japanese, Korean, Norwegian,
                  Portuguese, Russian, SerboCroatian, Spanish, Swedish, Turkish, Ukrainian)

// The language the debug menu forces. The development tools implement it; without them no language is
// forced. It answers only while its debug switch is on and the build is not a web or desktop player.
class IDebugLanguageSource {
public:
    virtual ~IDebugLanguageSource() = default;
    virtual std::optional<SystemLanguage> ForcedLanguage() = 0;
};

class LocalizationManager {
public:
    static inline std::string activeLanguage = "EN";
    static inline std::map<std::string, std::string> languageKeys;

    // Chooses the language and loads its table, falling back to English when that table is broken.
    static void InitLanguage();
    static void SetCurrentSystemLanguage(SystemLanguage language);
    static std::string CodeFor(SystemLanguage language);
    // Loads the table of one language code. A missing table keeps the previous one and counts as loaded;
    // false when the table exists but is not readable XML (the table is then empty).
    static bool LoadLanguage(const std::string& language);
    // LoadLanguage with the fallback to "EN"; a broken English table is logged and leaves every key
    // showing as itself.
    static void LoadLanguageOrEnglish(const std::string& language);

    static std::string Get(const std::string& key, bool firstCharUpper = false);
    static std::string GetWithoutCaps(const std::string& key);
    static std::string GetWithCaps(const std::string& key);

    static void SetDebugLanguageSource(IDebugLanguageSource* source) { debugLanguageSource_ = source; }
    static IDebugLanguageSource* DebugLanguageSource() { return debugLanguageSource_; }
    // Back to "EN" with an empty table (tests, and the one reset point per run).
    static void Reset();

    // Escape handling, one left-to-right pass. Table texts: "\\" is one backslash, "\n" and "\N" line
    // breaks, "\'" an apostrophe. Keys shown as themselves: the same, except that "\\" stays as it is.
    static std::string DecodeTableText(const std::string& text);
    static std::string DecodeKeyText(const std::string& text);
    // Upper-cases UTF-8 text (ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters).
    static std::string ToUpper(const std::string& text);
    static std::string FirstCharToUpper(const std::string& text);

private:
    static inline IDebugLanguageSource* debugLanguageSource_ = nullptr;
};

}  // namespace Tansy::Localization
