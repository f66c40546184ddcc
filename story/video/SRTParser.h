#pragma once
// SubRip subtitles: numbered blocks of a time span and text lines, read into timed blocks that a playing
// cutscene takes from the front as their time passes.

#include <deque>
#include <optional>
#include <string>

namespace Tansy {

struct SubtitleBlock {
    int Index = 0;
    double Length = 0;
    double From = 0;
    double To = 0;
    std::string Text;
    // The pause between blocks: no text.
    static const SubtitleBlock& Blank();
};

class SRTParser {
public:
    enum class eReadState { Index = 0, Time = 1, Text = 2 };

    // Reads the given text; none logs "Subtitle file is null" and leaves no blocks.
    explicit SRTParser(const std::optional<std::string>& text);
    // Loads the text resource at a game path and reads it.
    static SRTParser FromResource(const std::string& path);

    // The block to show at t seconds: none when every block is over, Blank in a pause. A block whose
    // end has come is dropped (at most one per call).
    const SubtitleBlock* GetForTime(double t);
    const std::deque<SubtitleBlock>& Blocks() const { return _subtitles; }

private:
    std::deque<SubtitleBlock> _subtitles;
};

}  // namespace Tansy
