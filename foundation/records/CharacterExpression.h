/*
 * Numbers the dialogue expressions so that the speaker can be worked out from the value alone.
 * Dividing by 50 gives the CharacterType and the remainder gives the place within that character's
 * block. The name list below the enumeration carries the same members for lookups by name, so the
 * two must change together.
 */
#pragma once
// A story character's facial expression in dialogues: each character owns a block of 50 numbers from
// 50 times its CharacterType.

#include "engine/core/Enum.h"

namespace Tansy {

// Example: Xavier_EvilLaughter is 153; 153 / 50 = 3, which is CharacterType Xavier, and 153 % 50 =
// 3 is its place in the block. A new expression must stay inside its character's 50 numbers, or
// the division yields the next character.
enum class CharacterExpression {
    Zado_Neutral = 0, Zado_Neutral2 = 1, Zado_Idea = 2, Zado_JudgingArmsCrossed = 3, Zado_AngryYell = 4,
    Zado_NotSure = 5, Zado_Panic = 6, Zado_Relieved = 7, Zado_Shame = 8, Zado_SulkShoulders = 9,
    Zado_Yikes = 10, Zado_Confident = 11, Zado_Singing = 12,
    Phillipe_BigSmile = 50, Phillipe_Frown = 51, Phillipe_Neutral = 52, Phillipe_NotSure = 53,
    Phillipe_Questioning = 54, Phillipe_SexySmile = 55, Phillipe_Smile = 56, Phillipe_SmileClosedEyes = 57,
    Phillipe_Smirk = 58, Phillipe_Wink = 59, Phillipe_Unknown = 60,
    // This block has gaps: 102 and 104 are not defined. Counting up through raw numbers would
    // therefore produce values without a name.
    Sheepie_HappyDelighted = 100, Sheepie_NeutralSad = 101, Sheepie_Growling = 103, Sheepie_Annoyed = 105,
    Sheepie_AngryYelling = 106, Sheepie_Neutral = 107,
    Xavier_Neutral = 150, Xavier_Angry = 151, Xavier_ConfusedDisgusted = 152, Xavier_EvilLaughter = 153,
    Xavier_FalseFriendly = 154, Xavier_Patronising = 155,
    Sarah_Neutral = 200, Sarah_Relieved = 201, Sarah_Unsure = 202, Sarah_RollEyes = 203, Sarah_Sad = 204,
    Sarah_Grin = 205, Sarah_Happy = 206,
    Veronica_Neutral = 250, Veronica_Conspirative = 251, Veronica_Contempt = 252, Veronica_HappyDelighted = 253,
    Veronica_NotSureDisgustFear = 254, Veronica_SmorRollEyes = 255, Veronica_SweetSister = 256,
    // Lies outside the block scheme: 9999 / 50 = 199 matches no CharacterType, so test for this
    // value before deriving a character from an expression.
    Infos_Error = 9999,
};
// Holds names only, without numbers; a member missing here still compiles in the enumeration but
// is not listed by name.
ENGINE_ENUM_NAMES(CharacterExpression, Zado_Neutral, Zado_Neutral2, Zado_Idea, Zado_JudgingArmsCrossed,
                  Zado_AngryYell, Zado_NotSure, Zado_Panic, Zado_Relieved, Zado_Shame, Zado_SulkShoulders,
                  Zado_Yikes, Zado_Confident, Zado_Singing, Phillipe_BigSmile, Phillipe_Frown, Phillipe_Neutral,
                  Phillipe_NotSure, Phillipe_Questioning, Phillipe_SexySmile, Phillipe_Smile,
                  Phillipe_SmileClosedEyes, Phillipe_Smirk, Phillipe_Wink, Phillipe_Unknown,
                  Sheepie_HappyDelighted, Sheepie_NeutralSad, Sheepie_Growling, Sheepie_Annoyed,
                  Sheepie_AngryYelling, Sheepie_Neutral, Xavier_Neutral, Xavier_Angry, Xavier_ConfusedDisgusted,
                  Xavier_EvilLaughter, Xavier_FalseFriendly, Xavier_Patronising, Sarah_Neutral, Sarah_Relieved,
                  Sarah_Unsure, Sarah_RollEyes, Sarah_Sad, Sarah_Grin, Sarah_Happy, Veronica_Neutral,
                  Veronica_Conspirative, Veronica_Contempt, Veronica_HappyDelighted, Veronica_NotSureDisgustFear,
                  Veronica_SmorRollEyes, Veronica_SweetSister, Infos_Error)

}  // namespace Tansy
