#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/xml/Xml.h"

namespace Tansy::Localization {
namespace {

// One-pass decoding, so that an escaped backslash can never pair with the letter after it.
std::string Decode(const std::string& text, bool reduceDoubleBackslash) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\' || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        char next = text[i + 1];
        if (next == 'n' || next == 'N') {
            out += '\n';
            ++i;
        } else if (next == '\'') {
            out += '\'';
            ++i;
        } else if (next == '\\') {
            out += reduceDoubleBackslash ? "\\" : "\\\\";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0x80) return c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return U'I';
    if (c == 0x17F) return U'S';
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Length in bytes of the UTF-8 sequence starting with lead, 0 for a byte that cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Upper-cases the characters of text from byte `from`, at most `count` characters (-1 for all).
std::string UpperFrom(const std::string& text, int count) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    for (; i < text.size() && count != 0; --count) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t len = SequenceLength(lead);
        if (len == 0 || i + len > text.size()) {  // not UTF-8: leave the byte alone
            out += text[i++];
            continue;
        }
        char32_t c = len == 1 ? lead : lead & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        AppendUtf8(out, UpperCodePoint(c));
        i += len;
    }
    out.append(text, i, std::string::npos);
    return out;
}

size_t CharacterCount(const std::string& text) {
    size_t n = 0;
    for (unsigned char b : text) n += (b & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// Text content of an element with inner markup removed.
std::string InnerText(const engine::XmlNode& node) {
    std::string text;
    for (auto& part : node.Select(".//text()")) text += part.Text();
    return text;
}

}  // namespace

std::string LocalizationManager::DecodeTableText(const std::string& text) { return Decode(text, true); }
std::string LocalizationManager::DecodeKeyText(const std::string& text) { return Decode(text, false); }
std::string LocalizationManager::ToUpper(const std::string& text) { return UpperFrom(text, -1); }
std::string LocalizationManager::FirstCharToUpper(const std::string& text) { return UpperFrom(text, 1); }

std::string LocalizationManager::CodeFor(SystemLanguage language) {
    switch (language) {
    case SystemLanguage::Belarusian: return "BY";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseTraditional: return "CH";
    case SystemLanguage::ChineseSimplified: return "CS";
    case SystemLanguage::Danish: return "DA";
    case SystemLanguage::Dutch: return "NL";
    case SystemLanguage::French: return "FR";
    case SystemLanguage::German: return "DE";
    case SystemLanguage::Indonesian: return "ID";
    case SystemLanguage::Italian: return "IT";
    case SystemLanguage::Japanese: return "JA";
    case SystemLanguage::Korean: return "KO";
    case SystemLanguage::Norwegian: return "NO";
    case SystemLanguage::Portuguese: return "PT";
    case SystemLanguage::Russian: return "RU";
    case SystemLanguage::SerboCroatian: return "SR";
    case SystemLanguage::Spanish: return "ES";
    case SystemLanguage::Swedish: return "SE";
    case SystemLanguage::Turkish: return "TR";
    case SystemLanguage::Ukrainian: return "UK";
    default: return "EN";
    }
}

void LocalizationManager::SetCurrentSystemLanguage(SystemLanguage language) { activeLanguage = CodeFor(language); }

void LocalizationManager::InitLanguage() {
    // The device's own language is deliberately not used: only the debug menu can force another.
    SystemLanguage language = SystemLanguage::English;
    if (debugLanguageSource_) {
        if (auto forced = debugLanguageSource_->ForcedLanguage(); forced == SystemLanguage::SerboCroatian)
            language = *forced;
    }
    SetCurrentSystemLanguage(language);
    LoadLanguageOrEnglish(activeLanguage);
}

void LocalizationManager::LoadLanguageOrEnglish(const std::string& language) {
    if (LoadLanguage(language)) return;
    if (language != "EN" && LoadLanguage("EN")) return;
    engine::Log::Error("Localization: the English string table could not be read; texts show their keys");
}

bool LocalizationManager::LoadLanguage(const std::string& language) {
    activeLanguage = language;
    std::string path = "Languages/" + language + "/strings";
    auto text = engine::Resources::Exists(path, {".xml"}) ? engine::Resources::LoadText(path) : std::nullopt;
    if (!text) {
        engine::Log::Warning("Lokalizacija nije ucitana!");
        return true;
    }
    languageKeys.clear();
    std::string error;
    auto doc = engine::XmlDocument::Parse(*text, &error);
    if (!doc) {
        engine::Log::Error("Localization: string table \"{}\" is not readable XML: {}", path, error);
        return false;
    }
    for (auto& node : doc->Select("//string[@name]")) languageKeys.try_emplace(node.Attribute("name"), InnerText(node));
    return true;
}

std::string LocalizationManager::Get(const std::string& key, bool firstCharUpper) {
    auto it = languageKeys.find(key);
    if (it == languageKeys.end()) return DecodeKeyText(key);
    std::string text = it->second;
    if (firstCharUpper && CharacterCount(text) > 1) text = FirstCharToUpper(text);
    return DecodeTableText(text);
}

std::string LocalizationManager::GetWithoutCaps(const std::string& key) {
    auto it = languageKeys.find(key);
    if (it == languageKeys.end()) return key;
    return DecodeTableText(it->second);
}

std::string LocalizationManager::GetWithCaps(const std::string& key) {
    auto it = languageKeys.find(key);
    if (it == languageKeys.end()) return DecodeKeyText(ToUpper(key));
    return DecodeTableText(ToUpper(it->second));
}

void LocalizationManager::Reset() {
    activeLanguage = "EN";
    languageKeys.clear();
}

}  // namespace Tansy::Localization
