/*
 * Turns SubRip text into a queue of timed blocks and hands out the one due at a given moment. The
 * constructor takes the lines through three states, number, time span and text, and a blank line
 * or the end of the input closes a block. GetForTime eats the queue from the front, so blocks must
 * be in time order and the times passed in must not run backwards.
 */
#include "story/video/SRTParser.h"

#include <cctype>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/debug/NumberText.h"

namespace Tansy {

namespace {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Lines split at "\r\n", "\r" or "\n", empty ones kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    // Whatever follows the last break is a line too, even when empty: "a\n" gives "a" and "".
    out.push_back(line);
    return out;
}

bool ParseInt(const std::string& text, int& out) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    return ParseExactNumber(t, out);
}

// hh:mm:ss with an optional fraction after the point, blanks around it allowed.
bool ParseSpan(const std::string& text, double& seconds) {
    const std::string t = Trim(text);
    int h = 0, m = 0;
    double s = 0;
    const auto c1 = t.find(':');
    const auto c2 = c1 == std::string::npos ? std::string::npos : t.find(':', c1 + 1);
    if (c2 == std::string::npos) return false;
    if (!ParseInt(t.substr(0, c1), h) || !ParseInt(t.substr(c1 + 1, c2 - c1 - 1), m)) return false;
    const std::string rest = t.substr(c2 + 1);
    // std::stod would also take leading blanks, a sign or "inf", so the seconds must begin with a
    // digit.
    if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest[0]))) return false;
    size_t used = 0;
    try {
        s = std::stod(rest, &used);
    } catch (...) {
        return false;
    }
    // Text left over after the number fails the span. Minutes and seconds stay below 60, while
    // hours have no upper limit.
    if (used != rest.size() || h < 0 || m < 0 || m > 59 || s < 0 || s >= 60) return false;
    // "00:01:02.5" gives 62.5.
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

}  // namespace

// One shared object, so a caller can tell by address that the pause is still the same.
const SubtitleBlock& SubtitleBlock::Blank() {
    static const SubtitleBlock blank;
    return blank;
}

SRTParser SRTParser::FromResource(const std::string& path) { return SRTParser(engine::Resources::LoadText(path)); }

SRTParser::SRTParser(const std::optional<std::string>& text) {
    if (!text) {
        engine::Log::Error("Subtitle file is null");
        return;
    }
    const auto lines = Lines(*text);
    eReadState state = eReadState::Index;
    int index = 0;
    double from = 0, to = 0;
    std::string collected;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        switch (state) {
            case eReadState::Index:
                // Lines that are not a number, such as extra blank ones, are passed over until one
                // is.
                if (ParseInt(line, index)) state = eReadState::Time;
                break;
            case eReadState::Time: {
                std::string t = line;
                // SubRip puts a comma before the milliseconds, and ParseSpan needs a point.
                for (char& c : t)
                    if (c == ',') c = '.';
                std::vector<std::string> pieces;
                for (size_t at = 0;;) {
                    const auto arrow = t.find("-->", at);
                    std::string piece = t.substr(at, arrow == std::string::npos ? std::string::npos : arrow - at);
                    if (!piece.empty()) pieces.push_back(piece);
                    if (arrow == std::string::npos) break;
                    at = arrow + 3;
                }
                double a = 0, b = 0;
                // Anything but two valid spans leaves the state at Time, so the next line is tried
                // as the time line.
                if (pieces.size() == 2 && ParseSpan(pieces[0], a) && ParseSpan(pieces[1], b)) {
                    from = a;
                    to = b;
                    state = eReadState::Text;
                }
                break;
            }
            case eReadState::Text:
                // The closing blank line is joined on as well: "Hi" and a blank line are stored as
                // "Hi\r\n", while "Hi" at the end of the input stays "Hi".
                if (!collected.empty()) collected += "\r\n";
                collected += line;
                if (line.empty() || i + 1 == lines.size()) {
                    _subtitles.push_back({index, to - from, from, to, collected});
                    collected.clear();
                    state = eReadState::Index;
                }
                break;
        }
    }
}

// The result points into the queue and is good until a later call drops that block. With blocks at
// 1 to 2 and 3 to 4, a first call at 5 drops the first and returns the second, and the next call
// returns null.
const SubtitleBlock* SRTParser::GetForTime(double t) {
    if (_subtitles.empty()) return nullptr;
    if (_subtitles.front().To <= t) {
        _subtitles.pop_front();
        if (_subtitles.empty()) return nullptr;
    }
    if (_subtitles.front().From > t) return &SubtitleBlock::Blank();
    return &_subtitles.front();
}

}  // namespace Tansy
