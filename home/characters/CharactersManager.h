#pragma once
// The map's cast: builds a character from its template the first time anything asks for it, keeps the
// characters standing in the scene, puts them back where they were when the map starts, and writes
// their place, look, darkening and hidden state into the characters' save.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/records/CharactersSave.h"
#include "foundation/singleton/MonoBehaviourGetterSingleton.h"
#include "home/HomeApi.h"
#include "home/MapLinks.h"
#include "home/characters/Character.h"

class CharacterController;

namespace Tansy {

class CharactersManager : public Pellwick::Patterns::Singleton::MonoBehaviourGetterSingleton<CharactersManager>,
                          public IMapCharacters,
                          public Home::IStoryCast {
public:
    struct CharacterInfo {
        CharacterType characterType = CharacterType::Zado;
        std::string characterPrefab;  // template path
        engine::Color characterColor = engine::Color::white();
        engine::Sprite characterNameTag;

        template <class V>
        void Fields(V& v) {
            v("characterType", characterType);
            v("characterPrefab", characterPrefab);
            v("characterColor", characterColor);
            v("characterNameTag", characterNameTag);
        }
    };

    std::vector<CharacterInfo> characterInfos;
    static inline CharacterType mainCharacter = CharacterType::Zado;
    engine::Ref<CharacterController> mainCharacterController;
    std::string characterPrefab;  // the fallback template

    template <class V>
    void Fields(V& v) {
        v("characterInfos", characterInfos);
        v("mainCharacterController", mainCharacterController);
        v("characterPrefab", characterPrefab);
    }

    // Registers as the map's characters while it stands.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

    // The manager of the scene, or null; never creates one.
    static CharactersManager* Existing();

    // IMapCharacters
    void Begin() override;
    std::optional<engine::Vector2> MainCharacterPosition() override;
    float PlayMainCharacterAnimation(const std::string& state) override;
    CharacterController* GetCharacterController(CharacterType character);
    // The story's view of the cast (registered with Home::StoryCast while the manager stands).
    Home::IStoryCharacter* GetStoryCharacter(CharacterType character) override;
    bool HasCharacter(CharacterType character) const;
    std::unique_ptr<Character> GetCharacter(CharacterType type) const;
    engine::Color GetColor(CharacterType character) const;
    engine::Sprite GetNameTag(CharacterType character) const;
    void FadeInOutAll(bool inOut, float duration) override;
    bool AreAllVisible() const override;
    bool AreAllInvisible() const override;
    void ToggleCharacterHide(CharacterType character, bool isHidden) override;
    void StopAllIdling();
    void RemoveCharacter(CharacterType characterToRemove) override;
    std::vector<CharacterType> ActiveCharacters() const override;
    engine::Sprite NameTag(CharacterType character) const override { return GetNameTag(character); }
    void SaveCharactersData() override;

    const std::map<CharacterType, engine::Ref<CharacterController>>& activeCharacters() const {
        return activeCharacters_;
    }

private:
    const CharacterInfo* Info(CharacterType character) const;
    std::map<CharacterType, engine::Ref<CharacterController>> activeCharacters_;
};

}  // namespace Tansy
