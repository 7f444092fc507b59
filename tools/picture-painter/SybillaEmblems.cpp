/*
 * Picks a small illustration for a Dutch card title by keyword and paints it. Rules() holds one
 * ordered list that pairs title fragments with a Scene, a callable that draws into the box it is
 * given. DrawSybillaScene lower-cases the title, walks the list from the top, tests the keys with
 * Matches and runs the scene of the first rule that hits. A false result means that nothing was
 * painted, so the caller can draw something else instead.
 */
#include "SybillaEmblems.h"

#include "Emblems.h"
#include "Figures.h"

#include <functional>
#include <vector>

namespace painter {
namespace {

using Scene = std::function<void(QPainter&, const QRectF&)>;

using Item = void (*)(QPainter&, const QRectF&);

// Stands for empty hands. It has to be a real function because a null `held` already means the
// rank's own attribute.
void Nothing(QPainter&, const QRectF&) {}
// Fixes the heart's kind, so that the call fits the two parameters of Item.
void SmallHeart(QPainter& p, const QRectF& box)
{
    emblem::Heart(p, box, emblem::HeartKind::Plain);
}

// A person seen from the chest up, standing at the foot of the scene, with
// what the person holds (nullptr: the rank's own sceptre, rose or halberd).
Scene Person(CourtRole role, Headwear headwear, QColor robe, QColor trim, QColor hair,
             Item held = Nothing)
{
    return PersonAtFoot(role, headwear, robe, trim, hair, held, 1.05);
}

// For emblems that need only a painter and a box. Those with a further argument, such as a colour,
// get a lambda in Rules() that fixes it.
Scene Object(void (*draw)(QPainter&, const QRectF&))
{
    return [draw](QPainter& p, const QRectF& box) { draw(p, box); };
}

struct Rule {
    std::vector<const char*> keys;  // lower case; a key of up to four letters must begin a word
    Scene scene;
};

const std::vector<Rule>& Rules()
{
    using namespace emblem;
    // The list is static and outlives these locals, so the scenes must hold copies: Person takes
    // its colours by value and the lambda for "gesprek" captures with [=]. A capture by reference
    // would dangle after the first call.
    const QColor navy(0x2A, 0x3E, 0x6E), wine(0x8A, 0x22, 0x2E), moss(0x4A, 0x6A, 0x34),
        plum(0x6A, 0x3A, 0x6A), black(0x24, 0x24, 0x2A), ochre(0xC8, 0x9A, 0x3A),
        white(0xF4, 0xF0, 0xE4), brown(0x5A, 0x36, 0x18), fair(0xD8, 0xA8, 0x40),
        grey(0x9A, 0x96, 0x90);
    // Earlier rules win: "ontrouw" before "trouw", "geliefde" before "liefde",
    // "trouwe vriendin" is a friend and not a wedding.
    static const std::vector<Rule> rules = {
        {{"vriendin", "zuster"},
         Person(CourtRole::Vrouw, Headwear::Bare, moss, ochre, brown, emblem::Letter)},
        {{"geliefde", "bruid"},
         Person(CourtRole::Vrouw, Headwear::OfRank, wine, QColor(0xF0, 0xC0, 0xC8), fair, nullptr)},
        {{"vriendschap"},
         [](QPainter& p, const QRectF& b) { emblem::Bouquet(p, b, QColor(0xE8, 0x7A, 0x9A)); }},
        {{"ontrouw", "scheiding", "breuk"}, Object(Signpost)},
        {{"verdriet", "smart", "rouw"},
         [](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Broken); }},
        {{"tranen", "huilen"}, Object(Tears)},
        {{"kamer"}, Object(CurtainWindow)},
        {{"brief", "geheim", "bericht", "nieuws"}, Object(Letter)},
        {{"geschenk", "presentje", "cadeau"}, Object(Gift)},
        {{"valsheid", "bedrog", "leugen", "verraad", "verrader"}, Object(Snake)},
        {{"bezoek", "gast"}, Object(Door)},
        {{"gedachte", "droom", "nacht", "avond"}, Object(MoonAndStars)},
        {{"erfenis", "schat"}, Object(Chest)},
        {{"geld", "rijkdom", "fortuin", "winst"}, Object(CoinPile)},
        {{"reis", "overtocht", "zee"},
         [](QPainter& p, const QRectF& b) { Ship(p, b, QColor(0xFB, 0xF4, 0xE0)); }},
        {{"verrassing", "onverwacht"},
         [](QPainter& p, const QRectF& b) { QuestionStar(p, b, QLatin1Char('!')); }},
        {{"dief", "diefstal", "masker"}, Object(Mask)},
        {{"boodschapper", "bode"}, Object(PostHorn)},
        {{"handelaar", "koopman", "rechter", "gerecht", "proces"}, Object(Scales)},
        {{"huwelijk", "verloving", "trouw", "bruiloft"}, Object(Rings)},
        {{"ontmoeting", "vriendschap", "verzoening"}, Object(Handshake)},
        {{"overwinning", "succes", "triomf", "eer"}, Object(Laurel)},
        {{"standvastig", "kracht", "zekerheid"}, Object(Tower)},
        {{"onderneming", "zaken"}, Object(Windmill)},
        {{"geluk"}, Object(Clover)},
        {{"arbeid", "werk", "vlijt"}, Object(Beehive)},
        {{"voorspoed", "oogst", "overvloed"}, Object(Wheat)},
        {{"militair", "officier", "soldaat", "strijd", "oorlog"}, Object(CrossedSwords)},
        {{"gesprek", "praat", "roddel"},
         [=](QPainter& p, const QRectF& b) {
             // Two people side by side, the one talking to the other.
             const qreal w = b.width() * 0.62;
             // In a box 53 wide, w is about 32.9. Counted from the box's left edge, the woman
             // spans -3.9 to 28.9 and the man 24.1 to 56.9, so they overlap by 4.8 and he, painted
             // second, is in front. Her box starts 12% lower but ends on the same foot line.
             Person(CourtRole::Vrouw, Headwear::Bonnet, navy, white, brown)(
                 p, QRectF(b.left() - w * 0.12, b.top() + b.height() * 0.12, w, b.height() * 0.88));
             Person(CourtRole::Heer, Headwear::Hat, moss, brown, grey)(
                 p, QRectF(b.right() - w * 0.88, b.top(), w, b.height()));
         }},
        {{"verlangen", "hartstocht"},
         [](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Flaming); }},
        {{"liefde", "verliefd"},
         [](QPainter& p, const QRectF& b) { Heart(p, b, HeartKind::Arrow); }},
        {{"huis", "woning", "thuis"}, Object(House)},
        {{"vreugde", "blijdschap", "vrolijk"},
         [](QPainter& p, const QRectF& b) { Sun(p, b, false); }},
        {{"ochtend", "morgen"}, [](QPainter& p, const QRectF& b) { Sun(p, b, true); }},
        {{"hoop", "verwachting"}, Object(Anchor)},
        {{"wens"}, Object(WishingStar)},
        {{"feest", "maaltijd", "banket"}, Object(Goblet)},
        {{"spel", "gok"}, Object(Dice)},
        {{"ziekte", "ziek", "kwaal"}, Object(Flask)},
        {{"verlies", "schade"}, Object(Purse)},
        {{"vertrek", "afscheid"}, Object(Suitcase)},
        {{"teleurstelling", "ergernis"},
         [](QPainter& p, const QRectF& b) { Bouquet(p, b, QColor(0x9A, 0x84, 0x70)); }},
        {{"gevangen", "kerker"}, Object(BarredWindow)},
        {{"wanhoop", "onweer", "storm", "ramp"}, Object(StormCloud)},
        {{"dood", "overlijden", "graf"}, Object(Grave)},
        {{"vijand", "moord", "gevaar"}, Object(Dagger)},
        {{"geestelijke", "priester", "pastoor", "dominee", "kerk"}, Object(Church)},
        {{"weduwe"}, Person(CourtRole::Vrouw, Headwear::WidowsVeil, black, grey, brown)},
        {{"echtgenote", "huisvrouw", "moeder"},
         Person(CourtRole::Vrouw, Headwear::Bonnet, navy, white, brown)},
        {{"meisje", "dame", "vrouw"}, Person(CourtRole::Vrouw, Headwear::Bare, wine, white, fair)},
        {{"kind", "jongen"},
         Person(CourtRole::Boer, Headwear::Bare, QColor(0x4A, 0x8A, 0xC0), white, fair)},
        {{"minnaar"}, Person(CourtRole::Boer, Headwear::OfRank, plum, ochre, brown, SmallHeart)},
        {{"jongeman", "vriend"}, Person(CourtRole::Boer, Headwear::Hat, moss, brown, brown)},
        {{"belangrijk", "vorst", "koning"},
         Person(CourtRole::Heer, Headwear::OfRank, wine, ochre, grey, nullptr)},
        {{"weldoener", "echtgenoot", "heer", "man", "vader", "grijsaard"},
         Person(CourtRole::Heer, Headwear::Hat, navy, black, grey, emblem::Coin)},
    };
    return rules;
}

// The comparison is case-sensitive, so `title` must arrive in lower case, as the keys are.
bool Matches(const QString& title, const char* key)
{
    // A key of five letters or more also hits inside a compound: "trouw" is found in "ontrouw",
    // which is why the order of the rules matters.
    const QString k = QString::fromLatin1(key);
    if (k.size() > 4)
        return title.contains(k);
    // Short keys only at the start of a word, so that "man" does not find
    // "romantiek".
    qsizetype from = 0;
    // For "rouw" in "vrouw" the hit at 1 follows a letter, so the search resumes at 2, finds
    // nothing and ends. In "vrouw/man" the key "man" is accepted at 6, since a slash is not a
    // letter.
    while ((from = title.indexOf(k, from)) >= 0) {
        if (from == 0 || !title.at(from - 1).isLetter())
            return true;
        // Without this step the search would return the same rejected position for ever.
        ++from;
    }
    return false;
}

}  // namespace

bool DrawSybillaScene(QPainter& p, const QRectF& box, const QString& title)
{
    const QString lower = title.toLower();
    // The order of the rules decides, not that of the words in the title: "Geld/Brief" gives the
    // letter, because its rule stands above the one for money.
    for (const Rule& rule : Rules())
        for (const char* key : rule.keys)
            if (Matches(lower, key)) {
                // A scene may change pen, brush or transform; the restore gives the caller its own
                // state back, with the clip it had set.
                p.save();
                rule.scene(p, box);
                p.restore();
                return true;
            }
    return false;
}

}  // namespace painter
