/*
 * Answers, for one character, which type it is and which faces to use, as constants behind a
 * virtual interface. The subclasses hold no state, so one object can serve several callers.
 */
#pragma once
// Per-character descriptors for dialogues: the character's type and its default and unknown faces.

#include <memory>

#include "foundation/records/CharacterExpression.h"
#include "foundation/records/CharactersSave.h"

namespace Tansy {

// A new character has to override both pure methods, or it can't be created; the unknown face has
// a fallback. The virtual destructor lets an owner delete one through a Character pointer.
class Character {
public:
    virtual ~Character() = default;
    virtual CharacterType Type() const = 0;
    virtual CharacterExpression DefaultExpression() const = 0;
    virtual CharacterExpression UnkownExpression() const { return CharacterExpression::Infos_Error; }
};

class CharacterZado : public Character {
public:
    CharacterType Type() const override { return CharacterType::Zado; }
    // Neutral2 here, where the other characters return their Neutral value.
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Zado_Neutral2; }
};

class CharacterPhillipe : public Character {
public:
    CharacterType Type() const override { return CharacterType::Phillipe; }
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Phillipe_Neutral; }
    // The one override of the unknown face; for the other five, UnkownExpression gives
    // Infos_Error.
    CharacterExpression UnkownExpression() const override { return CharacterExpression::Phillipe_Unknown; }
};

class CharacterSheepie : public Character {
public:
    CharacterType Type() const override { return CharacterType::Sheepie; }
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Sheepie_Neutral; }
};

class CharacterXavier : public Character {
public:
    CharacterType Type() const override { return CharacterType::Xavier; }
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Xavier_Neutral; }
};

class CharacterSarah : public Character {
public:
    CharacterType Type() const override { return CharacterType::Sarah; }
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Sarah_Neutral; }
};

class CharacterVeronica : public Character {
public:
    CharacterType Type() const override { return CharacterType::Veronica; }
    CharacterExpression DefaultExpression() const override { return CharacterExpression::Veronica_Neutral; }
};

}  // namespace Tansy
