// The desktop stand-ins of the platform services on their own: the test store's modes and its pending
// transactions across restarts, the content catalogue's folder and its path rule, the local identity's
// file, and a platform window whose template is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/ContentCatalog.h"
#include "engine/platform/InAppStore.h"
#include "engine/platform/PlatformDialog.h"
#include "engine/platform/SocialNetwork.h"
#include "tests/services/ServicesFixture.h"

namespace {

class PlatformStandInsTest : public tansy::test::ServicesFixture {
protected:
    struct Outcome {
        std::vector<engine::StoreTransaction> completed;
        std::vector<engine::PurchaseFailure> failed;
    };
    // Call this before Initialize, because unfinished transactions are handed over inside that
    // call and a later listener would miss them. Both handlers hold the same shared outcome as the
    // caller, so they stay valid after this method returns.
    std::shared_ptr<Outcome> Watch(engine::InAppStore& store) {
        auto outcome = std::make_shared<Outcome>();
        connections += store.OnPurchaseCompleted.Connect([outcome](const engine::StoreTransaction& t) {
            outcome->completed.push_back(t);
        });
        connections += store.OnPurchaseFailed.Connect([outcome](const std::string&, engine::PurchaseFailure why) {
            outcome->failed.push_back(why);
        });
        return outcome;
    }
    // Kept on the fixture rather than in Watch, so the listeners of several stores stay connected
    // until the test object goes.
    engine::ConnectionSet connections;
};

TEST_F(PlatformStandInsTest, TheTestStoreAsksAndKeepsWhatIsNotFinishedAcrossRestarts) {
    auto store = std::make_unique<engine::DesktopTestStore>();
    auto outcome = Watch(*store);
    // A store that was not initialised reports the refusal through the failure event before
    // Purchase returns, which is why the count can be checked without stepping a frame.
    store->Purchase("mcoins_1");
    ASSERT_EQ(outcome->failed.size(), 1u);
    EXPECT_EQ(outcome->failed[0], engine::PurchaseFailure::NotInitialized);
    store->Initialize({});
    EXPECT_EQ(store->Products().size(), 12u);

    store->Purchase("mcoins_1");
    ASSERT_NE(engine::PlatformDialog::Current(), nullptr);
    // The refusal leaves the first purchase waiting: the Confirm below still completes mcoins_1,
    // not mcoins_2.
    store->Purchase("mcoins_2");
    EXPECT_EQ(outcome->failed.back(), engine::PurchaseFailure::PurchaseInProgress) << "one purchase at a time";
    engine::PlatformDialog::Current()->Confirm();
    ASSERT_EQ(outcome->completed.size(), 1u);
    EXPECT_EQ(outcome->completed[0].productId, "mcoins_1");
    // The completed mcoins_1 is still unfinished here, yet a new purchase may start. What blocks
    // another purchase is the open question, not a pending transaction.
    store->Purchase("mcoins_2");
    engine::PlatformDialog::Current()->Cancel();
    EXPECT_EQ(outcome->failed.back(), engine::PurchaseFailure::Cancelled);
    store->Purchase("mcoins_9");
    EXPECT_EQ(outcome->failed.back(), engine::PurchaseFailure::UnknownProduct);

    // Never finished: the next run's store hands it over again, once per start.
    auto again = std::make_unique<engine::DesktopTestStore>();
    // The first store still exists, but shares no object with this one. The transaction reaches it
    // through what was written to the preferences.
    auto replayed = Watch(*again);
    again->Initialize({});
    ASSERT_EQ(replayed->completed.size(), 1u);
    EXPECT_EQ(replayed->completed[0].transactionId, outcome->completed[0].transactionId);
    again->FinishTransaction(replayed->completed[0].transactionId);
    auto third = std::make_unique<engine::DesktopTestStore>();
    auto none = Watch(*third);
    third->Initialize({});
    EXPECT_TRUE(none->completed.empty());

    // The setting is changed after the third store was initialised and still takes effect, so it
    // is read at the purchase. With "succeed" the completion arrives inside Purchase and no dialog
    // needs an answer.
    engine::Settings::Set("store.purchaseResult", "succeed");
    third->Purchase("mbundle_1");
    ASSERT_EQ(none->completed.size(), 1u);
    EXPECT_NE(none->completed[0].transactionId, outcome->completed[0].transactionId) << "ids are never reused";
}

TEST_F(PlatformStandInsTest, TheCatalogueLoadsLabelledAssetsAndNothingOutsideItsFolder) {
    auto folder = TempDir() / "catalogue";
    std::filesystem::create_directories(folder / "Shop");
    // The temporary stream is closed at the end of the statement, so each file is complete on disk
    // before the catalogue reads it.
    auto write = [&](const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; };
    write(folder / "Shop/a.json", R"({"product_id": "mbundle_1"})");
    write(folder / "other.json", R"({"product_id": "mbundle_2"})");
    // This file really exists and is valid JSON, so its absence from the result proves the path
    // rule and not just a failed open.
    write(TempDir() / "outside.json", R"({"product_id": "stolen"})");
    // Four entries carry the label "shop": one good, one climbing out of the folder, one absolute
    // and one missing. The entry labelled "music" is passed over without being an error.
    write(folder / "catalog.json", R"({"version": 1, "assets": [
        {"path": "Shop/a.json", "labels": ["shop"]},
        {"path": "other.json", "labels": ["music"]},
        {"path": "../outside.json", "labels": ["shop"]},
        {"path": "/etc/passwd", "labels": ["shop"]},
        {"path": "Shop/missing.json", "labels": ["shop"]}]})");
    engine::Settings::Set("contentCatalog.folder", folder.string());
    engine::LocalFolderCatalog catalog;
    // Starts as true so that a callback that is not called fails the test instead of passing by
    // default.
    bool ok = true;
    std::vector<std::string> ids;
    // The callback captures locals by reference and its results are read on the next lines, so the
    // load has to answer before it returns. The good assets are delivered even when success is
    // false.
    catalog.LoadAssetsWithLabel("shop", {}, [&](bool success, const std::vector<engine::Json>& assets) {
        ok = success;
        for (auto& a : assets) ids.push_back(a.value("product_id", ""));
    });
    EXPECT_FALSE(ok) << "a bad entry makes the load a failure";
    EXPECT_EQ(ids, std::vector<std::string>{"mbundle_1"});
}

TEST_F(PlatformStandInsTest, TheLocalIdentityIsMadeOnceAndABrokenFileIsLeftAlone) {
    engine::LocalSocialIdentity::Identity first, second;
    // The first call makes the identity and writes it, and the second reads it back. Equal ids
    // show that the file was used and not a fresh identity.
    ASSERT_TRUE(engine::LocalSocialIdentity::LoadIdentity(first));
    ASSERT_TRUE(engine::LocalSocialIdentity::LoadIdentity(second));
    EXPECT_EQ(first.id, second.id);
    auto file = std::filesystem::path(engine::Paths::DataDir()) / engine::LocalSocialIdentity::kIdentityFile;
    std::ofstream(file) << "{ not json";
    engine::LocalSocialIdentity::Identity broken;
    EXPECT_FALSE(engine::LocalSocialIdentity::LoadIdentity(broken));
    std::ifstream in(file);
    // The stream iterators take the text byte for byte, white space included, so even a
    // reformatted file would be noticed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json") << "never overwritten";
}

TEST_F(PlatformStandInsTest, AWindowWithoutItsTemplateAnswersNoAtOnce) {
    std::vector<bool> answers;
    // The callback gets its "no" before Show returns null, so a caller waiting for an answer is
    // not left hanging when the template cannot be built.
    EXPECT_EQ(engine::PlatformDialog::Show("Prefabs/Platform/Missing", "x", [&](bool yes) { answers.push_back(yes); }),
              nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    auto* dialog = engine::PlatformDialog::Show("Prefabs/Platform/StorePurchaseDialog", "x",
                                                [&](bool yes) { answers.push_back(yes); });
    ASSERT_NE(dialog, nullptr);
    // Destroying an unanswered dialog counts as a "no", so the list grows from one false to two.
    // Clearing here also matters for lifetime: left to TearDown, the callback would write into the
    // local vector after it is gone. The dialog pointer must not be used past this line.
    engine::World::Clear();  // the world goes before anyone answered
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

}  // namespace
