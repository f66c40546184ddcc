#pragma once
// A headless engine with a private preferences store and fresh save records, for the home world's
// scene-level tests; the navigation mesh and the map's links are cleared after each test.

#include "tests/support/EngineFixture.h"

namespace tansy::test {

class CharactersFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Forgets every live save record, so the next read comes from the preferences store.
    void ReloadSaves();
};

}  // namespace tansy::test
