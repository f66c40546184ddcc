// Cutscenes: SubRip subtitles read and timed, a video file decoded to its end, and the cutscene player's
// end, skip and the sound given back afterwards.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/audio/AudioManager.h"
#include "story/actions/popup/ActionPlayVideo.h"
#include "story/video/SRTParser.h"
#include "story/video/VideoPlayerHandler.h"
#include "tests/story/StoryScreenFixture.h"

namespace tansy::test {
namespace {

using namespace Tansy;

// GetForTime uses blocks up as it goes, so the times asked of one parser must not run backwards.
TEST(SRTParserTest, BlocksAreReadWithTheirTimesAndTextAndTakenAsTheirTimePasses) {
    SRTParser parser(std::string("1\n00:00:01,000 --> 00:00:02,500\nHello\n\n2\n00:00:03,000 --> 00:00:04,000\nBye"));
    ASSERT_EQ(parser.Blocks().size(), 2u);
    const SubtitleBlock& first = parser.Blocks()[0];
    EXPECT_EQ(first.Index, 1);
    EXPECT_DOUBLE_EQ(first.From, 1.0);
    EXPECT_DOUBLE_EQ(first.To, 2.5);
    EXPECT_DOUBLE_EQ(first.Length, 1.5);
    EXPECT_EQ(first.Text, "Hello\r\n");  // closed by the blank line
    // The input stops right after this word with no line break, so the text has no trailing
    // "\r\n", unlike the first block.
    EXPECT_EQ(parser.Blocks()[1].Text, "Bye");

    const struct {
        double t;
        const char* text;
    } timeline[] = {{0.5, ""}, {1.2, "Hello\r\n"}, {2.7, ""}, {3.5, "Bye"}};
    // 0.5 lies before the first block and 2.7 in the gap between the two; both still give a block,
    // with empty text. Null comes only once the last block is over, as at 4.5.
    for (auto& [t, text] : timeline) {
        const SubtitleBlock* b = parser.GetForTime(t);
        ASSERT_TRUE(b) << t;
        EXPECT_EQ(b->Text, text) << t;
    }
    EXPECT_EQ(parser.GetForTime(4.5), nullptr);
}

TEST(SRTParserTest, EmptyMissingOverlappingAndBrokenFiles) {
    EXPECT_TRUE(SRTParser(std::optional<std::string>()).Blocks().empty());
    EXPECT_TRUE(SRTParser(std::string()).Blocks().empty());

    // Overlapping blocks keep file order; the second waits until the first is over.
    SRTParser overlap(std::string("1\r\n00:00:00,000 --> 00:00:03,000\r\nA\r\n\r\n2\r\n00:00:01,000 --> 00:00:02,000\r\nB\r\n"));
    ASSERT_EQ(overlap.Blocks().size(), 2u);
    // 1.5 lies inside both ranges, 0 to 3 and 1 to 2, and the block that comes first in the file
    // wins.
    EXPECT_EQ(overlap.GetForTime(1.5)->Text, "A\r\n");
    // The second ended meanwhile: one block is dropped per look, so it still shows once, then nothing.
    EXPECT_EQ(overlap.GetForTime(3.5)->Text, "B\r\n");
    EXPECT_EQ(overlap.GetForTime(3.6), nullptr);

    // A time line without its arrow keeps the reader waiting for a time; lines join with "\r\n".
    SRTParser broken(std::string("x\n7\n00:00:01,000\nnot a time --> either\n00:00:01.5 --> 00:00:02\nTwo\nlines\n\n"
                                 "8\n00:00:03,000 --> 00:00:04,000"));
    ASSERT_EQ(broken.Blocks().size(), 1u);  // the unfinished last block adds nothing
    // "x" is passed over as no number, and 7 is kept as the index while the two bad time lines go
    // by.
    EXPECT_EQ(broken.Blocks()[0].Index, 7);
    // A dot before the fraction is read like the comma, and fewer than three digits will do:
    // "01.5" gives 1.5.
    EXPECT_DOUBLE_EQ(broken.Blocks()[0].From, 1.5);
    EXPECT_EQ(broken.Blocks()[0].Text, "Two\r\nlines\r\n");
}

class CutsceneTest : public StoryScreenFixture {
protected:
    // copy_file throws if the target exists, so each test needs a resource root that has no
    // clip.webm yet. The cache is cleared last, once both files are in place.
    void SetUp() override {
        StoryScreenFixture::SetUp();
        auto videos = std::filesystem::path(engine::Paths::ResourcesRoot()) / "Videos";
        std::filesystem::create_directories(videos / "Subtitles");
        std::filesystem::copy_file(std::string(TANSY_TEST_DATA) + "/video/clip.webm", videos / "clip.webm");
        WriteResource("Videos/Subtitles/clip.srt", "1\n00:00:00,100 --> 00:00:01,000\nHello\n");
        engine::Resources::ClearCache();
    }
    // Looks only at the root objects of the active scene and gives null when none carries the
    // handler. The cutscene test calls it again at the end instead of reusing its old pointer,
    // which would dangle once the object is destroyed.
    VideoPlayerHandler* Handler() {
        for (auto* go : engine::World::ActiveScene().GetRootGameObjects())
            if (auto* h = go->GetComponent<VideoPlayerHandler>()) return h;
        return nullptr;
    }
};

TEST_F(CutsceneTest, AClipDecodesFrameByFrameToItsEndWithItsSound) {
    if (!engine::VideoDecoder::Available()) GTEST_SKIP() << "built without FFmpeg";
    auto* player = engine::GameObject::Create("Video")->AddComponent<engine::VideoPlayer>();
    std::string error;
    ASSERT_TRUE(player->Open("Videos/clip", &error)) << error;
    bool prepared = false, ended = false;
    auto c1 = player->prepareCompleted.Connect([&] { prepared = true; });
    auto c2 = player->loopPointReached.Connect([&] { ended = true; });
    player->Prepare();
    Step();
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(player->texture());
    EXPECT_EQ(player->texture().width(), 160);
    ASSERT_TRUE(player->audioSource() && player->audioSource()->clip);
    EXPECT_NEAR(player->audioSource()->clip->length(), 2.0, 0.1);
    player->StepForward();
    // Taken before Play, so a different key after the run proves that the picture moved on.
    const uint64_t firstFrame = player->texture().ContentKey();
    player->Play();
    int frames = 0;
    // The cap of 400 steps, about 6.7 s at 60 steps a second, turns a clip that never ends into a
    // failure instead of a hang. A 2 s clip needs about 120 steps.
    for (; frames < 400 && !ended; ++frames) Step();
    EXPECT_TRUE(ended);
    EXPECT_NEAR(frames / 60.0, 2.0, 0.2);  // the picture runs on the game clock
    EXPECT_NE(player->texture().ContentKey(), firstFrame);
    EXPECT_FALSE(player->Open("Videos/none", &error));
}

TEST_F(CutsceneTest, TheCutsceneEndsOrIsSkippedAndTheSoundComesBackAsItWas) {
    if (!engine::VideoDecoder::Available()) GTEST_SKIP() << "built without FFmpeg";
    auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<Audio::AudioManager>();
    Step();
    // The flag sets two things at once: whether the cutscene is skipped and whether the music was
    // muted beforehand. Both passes share one AudioManager, so its mutes are set anew each time.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played to its end");
        // The player had muted the music before: the video plays silent and the music stays muted.
        audio->SetMusicMute(skip, false);
        audio->SetSFXMute(false, false);
        TaskActions::ActionPlayVideo video;
        video.videoName = "clip";
        video.skipAvailable = true;
        video.skipTime = 0.5f;
        video.fadeInTime = 0.2f;
        video.fadeOutTime = 0.2f;
        video.DoAction();
        VideoPlayerHandler* handler = Handler();
        ASSERT_TRUE(handler);
        EXPECT_TRUE(audio->MusicMuted());
        EXPECT_TRUE(audio->SFXMuted());
        bool subtitled = false;
        // Sixty steps are one second, enough to pass the subtitle's start at 0.1 s and the skip
        // button's 0.5 s while the 2 s clip is still running.
        for (int i = 0; i < 60; ++i) {
            video.UpdateAction();
            Step();
            // The result is gathered over all the steps because the subtitle need not be showing
            // at the last one. Only the start of the text is compared, since parsed lines can end
            // in "\r\n".
            subtitled |= handler->subtitleText && handler->subtitleText->text.rfind("Hello", 0) == 0;
        }
        EXPECT_TRUE(subtitled);
        EXPECT_TRUE(handler->skipButton->activeSelf());  // offered after half a second
        ASSERT_TRUE(handler->videoPlayer->audioSource());
        // The video's own sound follows the music setting from before the cutscene, not the mute
        // the cutscene applies: in the first pass the manager reports muted music while this
        // source is audible.
        EXPECT_EQ(handler->videoPlayer->audioSource()->mute, skip);
        if (skip) {
            handler->Skip();
            EXPECT_TRUE(handler->isVideoSkipped);
        }
        // Skip sets its flag at once, but the action is still updated until it reports its end.
        // The 300 steps, 5 s, leave room for the rest of the clip and the fades.
        for (int i = 0; i < 300 && !video.IsFinished(); ++i) {
            video.UpdateAction();
            Step();
        }
        EXPECT_TRUE(video.IsFinished());
        EXPECT_EQ(audio->MusicMuted(), skip);
        EXPECT_FALSE(audio->SFXMuted());
        Step();
        EXPECT_FALSE(Handler());  // the player object is gone
    }
}

TEST_F(CutsceneTest, AMissingVideoEndsTheCutsceneAtOnce) {
    TaskActions::ActionPlayVideo video;
    video.videoName = "nowhere";
    // No UpdateAction or Step follows, so DoAction alone has to finish the action when the video
    // can't be found.
    video.DoAction();
    EXPECT_TRUE(video.IsFinished());
}

}  // namespace
}  // namespace tansy::test
