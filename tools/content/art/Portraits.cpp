// The dialogue portraits: each character's bust in every expression the dialogue popup names, at the path
// it loads ("Prefabs/Popups/DialoguePrefabs/CharacterExpressions/<Character>/<expression word>").
#include "Characters.h"

namespace art::chars {

namespace {

constexpr int kW = 384, kH = 448;
constexpr double kHeadPx = 118;  // the head's radius on the portrait

// A name and the changes that turn the base pose into that expression. Whatever set leaves alone
// keeps the value from Base, so each entry lists only its differences.
struct Expression {
    const char* member;  // the CharacterExpression member
    std::function<void(Pose&)> set;
};

// The common starting point, with both arms slightly raised. It returns a fresh copy for each
// portrait, so one expression's changes cannot carry over into the next.
Pose Base() {
    Pose p;
    p.raiseL = p.raiseR = 0.15;
    return p;
}

// Picks the list by the character's exact name. The last return has no test, so any name not
// matched before it gets Veronica's list; a further character needs a branch of its own above
// that. The part of each member after its last underscore becomes the file name and must therefore
// be unique within one character.
std::vector<Expression> ExpressionsOf(const std::string& character) {
    // Shared by the characters whose neutral look is this slight smile; Sheepie's is the unchanged
    // base pose instead.
    auto neutral = [](Pose& p) { p.smile = 0.3; };
    if (character == "Zado")
        return {
            {"Zado_Neutral", neutral},
            {"Zado_Neutral2", [](Pose& p) { p.smile = 0.55, p.headTilt = 0.06; }},
            {"Zado_Idea",
             [](Pose& p) {
                 p.wideEyes = true, p.mouth = 0.35, p.idea = true, p.raiseR = 2.2, p.bendR = 0.9;
             }},
            {"Zado_JudgingArmsCrossed",
             [](Pose& p) {
                 p.armsCrossed = true, p.halfLid = true, p.brows = 0.5, p.smile = -0.2, p.lookX = -0.6;
             }},
            {"Zado_AngryYell", [](Pose& p) { p.brows = 1, p.mouth = 1, p.anger = true, p.lean = 0.1; }},
            {"Zado_NotSure",
             [](Pose& p) { p.wavy = true, p.brows = -0.6, p.lookX = 0.7, p.sweat = true, p.headTilt = 0.1; }},
            {"Zado_Panic",
             [](Pose& p) {
                 // Chained assignments give both arms the same value, while entries that set only
                 // one side leave the other at its base value.
                 p.wideEyes = true, p.mouth = 0.9, p.brows = -1, p.sweat = true, p.raiseL = p.raiseR = 1.3,
                 p.bendL = p.bendR = 1.6;
             }},
            {"Zado_Relieved", [](Pose& p) { p.eyes = 0.2, p.smile = 0.8, p.sweat = true, p.brows = -0.4; }},
            {"Zado_Shame",
             [](Pose& p) {
                 p.blush = 1, p.halfLid = true, p.lookY = -1, p.smile = -0.3, p.headTilt = 0.2,
                 p.brows = -0.6;
             }},
            {"Zado_SulkShoulders",
             [](Pose& p) {
                 p.halfLid = true, p.smile = -0.6, p.brows = -0.4, p.raiseL = p.raiseR = 0.7,
                 p.bendL = p.bendR = 1.5, p.squash = 0.94;
             }},
            {"Zado_Yikes",
             [](Pose& p) {
                 p.teeth = true, p.smile = -0.5, p.wideEyes = true, p.sweat = true, p.brows = -0.8;
             }},
            {"Zado_Confident",
             [](Pose& p) {
                 p.smirk = 1, p.smile = 0.5, p.halfLid = true, p.brows = 0.3, p.handsOnHips = true;
             }},
            {"Zado_Singing",
             [](Pose& p) { p.happyEyes = true, p.mouth = 0.55, p.notes = true, p.headTilt = -0.08; }}};
    if (character == "Phillipe")
        return {
            {"Phillipe_BigSmile", [](Pose& p) { p.teeth = true, p.smile = 1, p.happyEyes = true; }},
            {"Phillipe_Frown", [](Pose& p) { p.smile = -0.7, p.brows = 0.6; }},
            {"Phillipe_Neutral", neutral},
            {"Phillipe_NotSure",
             [](Pose& p) { p.wavy = true, p.brows = -0.6, p.lookX = -0.7, p.raiseR = 0.6, p.bendR = 2.0; }},
            {"Phillipe_Questioning",
             [](Pose& p) { p.brows = -0.5, p.mouth = 0.2, p.headTilt = 0.12, p.lookX = 0.5; }},
            {"Phillipe_SexySmile",
             [](Pose& p) { p.halfLid = true, p.smirk = 1, p.smile = 0.6, p.brows = 0.2; }},
            {"Phillipe_Smile", [](Pose& p) { p.smile = 0.85; }},
            {"Phillipe_SmileClosedEyes", [](Pose& p) { p.happyEyes = true, p.smile = 0.85; }},
            {"Phillipe_Smirk", [](Pose& p) { p.smirk = 1, p.smile = 0.2, p.lookX = 0.5; }},
            {"Phillipe_Wink", [](Pose& p) { p.wink = 2, p.smile = 0.85, p.raiseR = 1.8, p.bendR = 1.2; }},
            {"Phillipe_Unknown", [](Pose& p) { p.silhouette = true; }}};
    if (character == "Sheepie")
        return {{"Sheepie_HappyDelighted", [](Pose& p) { p.happyEyes = true, p.mouth = 0.9, p.tail = 0.6; }},
                {"Sheepie_NeutralSad", [](Pose& p) { p.eyes = 0.3, p.headTilt = 0.3; }},
                {"Sheepie_Growling", [](Pose& p) { p.teeth = true, p.brows = 1, p.headTilt = 0.15; }},
                {"Sheepie_Annoyed", [](Pose& p) { p.eyes = 0.3, p.brows = 0.6; }},
                {"Sheepie_AngryYelling",
                 [](Pose& p) { p.mouth = 1, p.brows = 1, p.anger = true, p.headTilt = -0.2; }},
                {"Sheepie_Neutral", [](Pose&) {}}};
    if (character == "Xavier")
        return {
            {"Xavier_Neutral", neutral},
            {"Xavier_Angry", [](Pose& p) { p.brows = 1, p.smile = -0.8, p.anger = true; }},
            {"Xavier_ConfusedDisgusted",
             [](Pose& p) { p.wavy = true, p.brows = -0.7, p.lean = -0.1, p.halfLid = true; }},
            {"Xavier_EvilLaughter",
             [](Pose& p) { p.eyes = 0.2, p.brows = 1, p.mouth = 1, p.handsOnHips = true, p.lean = -0.1; }},
            {"Xavier_FalseFriendly",
             [](Pose& p) { p.teeth = true, p.smile = 1, p.happyEyes = true, p.sweat = true; }},
            {"Xavier_Patronising", [](Pose& p) {
                 p.halfLid = true, p.smirk = 0.8, p.headTilt = -0.12, p.raiseR = 1.4, p.bendR = 1.5;
             }}};
    if (character == "Sarah")
        return {
            {"Sarah_Neutral", neutral},
            {"Sarah_Relieved", [](Pose& p) { p.eyes = 0.2, p.smile = 0.8, p.sweat = true, p.brows = -0.4; }},
            {"Sarah_Unsure",
             [](Pose& p) { p.wavy = true, p.brows = -0.6, p.lookX = 0.7, p.raiseL = 0.6, p.bendL = 2.0; }},
            {"Sarah_RollEyes",
             [](Pose& p) { p.rollEyes = true, p.smirk = -0.6, p.smile = -0.2, p.halfLid = true; }},
            {"Sarah_Sad",
             [](Pose& p) { p.smile = -0.8, p.brows = -1, p.tear = true, p.lookY = -0.8, p.headTilt = 0.15; }},
            {"Sarah_Grin", [](Pose& p) { p.teeth = true, p.smile = 1, p.brows = 0.2; }},
            {"Sarah_Happy", [](Pose& p) { p.happyEyes = true, p.smile = 0.95, p.mouth = 0.4; }}};
    return {{"Veronica_Neutral", neutral},
            {"Veronica_Conspirative",
             [](Pose& p) { p.halfLid = true, p.smirk = 1, p.lookX = 0.8, p.raiseR = 1.2, p.bendR = 2.2; }},
            {"Veronica_Contempt",
             [](Pose& p) { p.halfLid = true, p.smirk = -0.8, p.headTilt = -0.15, p.armsCrossed = true; }},
            {"Veronica_HappyDelighted",
             [](Pose& p) { p.teeth = true, p.smile = 1, p.happyEyes = true, p.blush = 0.9; }},
            {"Veronica_NotSureDisgustFear",
             [](Pose& p) { p.wavy = true, p.brows = -1, p.wideEyes = true, p.sweat = true, p.lean = -0.1; }},
            {"Veronica_SmorRollEyes", [](Pose& p) { p.rollEyes = true, p.smirk = 0.8, p.halfLid = true; }},
            {"Veronica_SweetSister",
             [](Pose& p) { p.happyEyes = true, p.smile = 0.85, p.blush = 0.9, p.headTilt = 0.12; }}};
}

// Zado_AngryYell gives AngryYell. Without an underscore rfind returns npos, which wraps to 0 when
// 1 is added, so the whole name comes back.
std::string Word(const std::string& member) {
    return member.substr(member.rfind('_') + 1);
}

void DrawPortrait(const Output& out, const Look& look, const Pose& pose, const std::string& path) {
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double degrees = look.dog ? 20 : 14;  // a little turned, towards the middle of the dialogue
    // The head's place in the figure's own units, for this pose and angle. It has to get the same
    // pose and degrees as DrawFigure below, or the head would drift away from its fixed spot on
    // the portrait.
    const auto [hx, hy] = HeadOnPicture(look, pose, degrees);
    // Dividing by the figure's own head size brings large and small characters to the same head
    // size on the portrait. The dog's scale is a further 1.5 times smaller, which leaves more room
    // around its head.
    const double scale = kHeadPx / (look.headR * look.height * (look.dog ? 1.5 : 1.0));
    // Both branches draw through this, so the silhouette has exactly the size and place of the
    // coloured figure.
    auto figure = [&] {
        cairo_save(cr);
        // Points pass through these calls from the last to the first: the head moves to the
        // origin, is scaled, and lands at x 192, y 188.16. The negative y scale flips the figure,
        // whose y axis points up while cairo's points down.
        cairo_translate(cr, kW / 2.0, kH * 0.42);
        cairo_scale(cr, scale, -scale);
        cairo_translate(cr, -hx, -hy);
        DrawFigure(cr, look, pose, degrees);
        cairo_restore(cr);
    };
    if (pose.silhouette) {  // an unknown speaker: a dark shape with a question mark
        // The figure goes to a temporary layer, of which only the alpha is used: the mask paints
        // the flat dark colour where the figure is opaque and drops its own colours.
        cairo_push_group(cr);
        figure();
        cairo_pattern_t* shape = cairo_pop_group(cr);
        cairo_set_source_rgb(cr, 0.24, 0.19, 0.28);
        cairo_mask(cr, shape);
        // The popped group belongs to the caller, so it has to be released here.
        cairo_pattern_destroy(shape);
        Text(cr, "?", kW / 2.0, kH * 0.42 + 50, 150, LogoFamily(), true, Hex(0xFFF4E2), 8, Hex(0x3E3048));
    } else {
        figure();
    }
    home::SaveIndexed(out, img, path);
}

}  // namespace

void MakePortraits(const Output& out, nlohmann::ordered_json& table) {
    const std::string root = "Prefabs/Popups/DialoguePrefabs/CharacterExpressions/";
    // All that is needed to draw one portrait, so that the drawing can happen apart from the
    // listing. look points into what Looks() returns, which must outlive the jobs, while the pose
    // is a copy.
    struct Job {
        const Look* look;
        Pose pose;
        std::string path;
    };
    std::vector<Job> jobs;
    // Only collects the jobs and fills the table; nothing is drawn yet. The table is therefore
    // written by one thread, and its order does not depend on which drawing finishes first.
    for (const Look& l : Looks()) {
        nlohmann::ordered_json list;
        for (const Expression& e : ExpressionsOf(l.name)) {
            Pose p = Base();
            e.set(p);
            const std::string path = root + l.name + "/" + Word(e.member);
            jobs.push_back({&l, p, path});
            // The key is the full member name, but the path ends in the short word: Zado_AngryYell
            // leads to Zado/AngryYell under the root.
            list[e.member] = path;
        }
        // Infos_Error: what a hidden speaker without an unknown look of its own shows, in its own folder.
        Pose hidden = Base();
        hidden.silhouette = true;
        jobs.push_back({&l, hidden, root + l.name + "/Error"});
        list["Infos_Error"] = root + l.name + "/Error";
        table[l.name] = list;
    }
    // The workers only read the jobs, and each draws on an image of its own. jobs must not change
    // while this runs, as the lambda refers to it directly.
    home::ParallelFor(jobs.size(), [&](size_t i) {
        if (jobs[i].pose.silhouette) return;  // drawn below: the question mark uses the shared font
        DrawPortrait(out, *jobs[i].look, jobs[i].pose, jobs[i].path);
    });
    // Runs on the calling thread after the parallel pass. Its test is the exact opposite of the
    // early return above, so each job is drawn once; Phillipe_Unknown comes through here too,
    // along with every character's Error picture.
    for (const Job& j : jobs)
        if (j.pose.silhouette) DrawPortrait(out, *j.look, j.pose, j.path);
}

}  // namespace art::chars
