// The Dutch keywords of the playing cards and of the Tarot minor arcana.
//
// A playing card's keyword is the title of the Sibilla oracle card that
// belongs to it: Ruiten speaks of money and news, Klaver of work and luck,
// Harten of love and the family, Schoppen of sorrow and obstacles. The Tarot
// keywords follow the Rider-Waite reading of the four suits (Munten the
// material world, Staven drive and action, Bekers feelings, Zwaarden the
// mind and its conflicts).
//
// Each card also has a pool of eight words from which a random keyword is
// drawn. The eighth word of a playing card is always a Sibilla title with a
// leading star, so the reader sees when the draw fell on the oracle title
// rather than on a cartomancy meaning. Mostly it is the card's own title,
// sometimes another name the same oracle card is known by ("*Brief",
// "*Presentje"). No other pool word starts with a star.
//
// Every text is at most 16 characters: the labels under the pictures are
// that narrow.
#include "catalogue/CardTables.h"

namespace catalogue {

// The tables keep their hand-made layout, one card to a line or block.
// clang-format off

const char* const PlayingCardKeywords[53] = {
    "",  // no card

    "Kamer",            // 1 Ruiten Aas
    "Brief/Geheim",     // 2 Ruiten Twee
    "Geschenk",         // 3 Ruiten Drie
    "Valsheid",         // 4 Ruiten Vier
    "Bezoek",           // 5 Ruiten Vijf
    "Gedachten",        // 6 Ruiten Zes
    "Geld",             // 7 Ruiten Zeven
    "Reis",             // 8 Ruiten Acht
    "Verrassing",       // 9 Ruiten Negen
    "Dief",             // 10 Ruiten Tien
    "Boodschapper",     // 11 Ruiten Boer
    "Echtgenote",       // 12 Ruiten Vrouw
    "Handelaar",        // 13 Ruiten Heer

    "Huwelijk",         // 14 Klaver Aas
    "Ontmoeting",       // 15 Klaver Twee
    "Overwinning",      // 16 Klaver Drie
    "Standvastigheid",  // 17 Klaver Vier
    "Onderneming",      // 18 Klaver Vijf
    "Vriendschap",      // 19 Klaver Zes
    "Geluk",            // 20 Klaver Zeven
    "Arbeid",           // 21 Klaver Acht
    "Erfenis",          // 22 Klaver Negen
    "Voorspoed",        // 23 Klaver Tien
    "Militair",         // 24 Klaver Boer
    "Trouwe Vriendin",  // 25 Klaver Vrouw
    "Weldoener",        // 26 Klaver Heer

    "Gesprekken",       // 27 Harten Aas
    "Liefde",           // 28 Harten Twee
    "Verlangen",        // 29 Harten Drie
    "Huis",             // 30 Harten Vier
    "Minnaar",          // 31 Harten Vijf
    "Kind",             // 32 Harten Zes
    "Vreugde",          // 33 Harten Zeven
    "Hoop",             // 34 Harten Acht
    "Vervulde Wens",    // 35 Harten Negen
    "Feest",            // 36 Harten Tien
    "Jongeman",         // 37 Harten Boer
    "Geliefde",         // 38 Harten Vrouw
    "Belangrijk Pers.", // 39 Harten Heer

    "Verdriet",         // 40 Schoppen Aas
    "Scheiding",        // 41 Schoppen Twee
    "Tranen",           // 42 Schoppen Drie
    "Ziekte",           // 43 Schoppen Vier
    "Verlies",          // 44 Schoppen Vijf
    "Vertrek",          // 45 Schoppen Zes
    "Teleurstelling",   // 46 Schoppen Zeven
    "Gevangenis",       // 47 Schoppen Acht
    "Wanhoop",          // 48 Schoppen Negen
    "Dood",             // 49 Schoppen Tien
    "Vijand",           // 50 Schoppen Boer
    "Weduwe",           // 51 Schoppen Vrouw
    "Geestelijke",      // 52 Schoppen Heer
};

const char* const TarotKeywords[53] = {
    "",  // no card

    "Geld",             // 1 Munten Aas
    "Balans",           // 2 Munten Twee
    "Samenwerking",     // 3 Munten Drie
    "Bezit",            // 4 Munten Vier
    "Armoede",          // 5 Munten Vijf
    "Vrijgevigheid",    // 6 Munten Zes
    "Investering",      // 7 Munten Zeven
    "Vakmanschap",      // 8 Munten Acht
    "Zelfstandigheid",  // 9 Munten Negen
    "Rijkdom",          // 10 Munten Tien
    "Geduld",           // 11 Munten Page
    "Praktisch",        // 12 Munten Vrouw
    "Zekerheid",        // 13 Munten Heer

    "Creativiteit",     // 14 Staven Aas
    "Toekomstvisie",    // 15 Staven Twee
    "Uitbreiding",      // 16 Staven Drie
    "Viering",          // 17 Staven Vier
    "Conflict",         // 18 Staven Vijf
    "Overwinning",      // 19 Staven Zes
    "Verdediging",      // 20 Staven Zeven
    "Snelheid",         // 21 Staven Acht
    "Veerkracht",       // 22 Staven Negen
    "Overbelasting",    // 23 Staven Tien
    "Enthousiasme",     // 24 Staven Page
    "Zelfvertrouwen",   // 25 Staven Vrouw
    "Leiderschap",      // 26 Staven Heer

    "Relatie",          // 27 Bekers Aas
    "Verbondenheid",    // 28 Bekers Twee
    "Vriendschap",      // 29 Bekers Drie
    "Apathie",          // 30 Bekers Vier
    "Spijt",            // 31 Bekers Vijf
    "Herinnering",      // 32 Bekers Zes
    "Illusie",          // 33 Bekers Zeven
    "Loslaten",         // 34 Bekers Acht
    "Tevredenheid",     // 35 Bekers Negen
    "Gezinsgeluk",      // 36 Bekers Tien
    "Gevoeligheid",     // 37 Bekers Page
    "Empathie",         // 38 Bekers Vrouw
    "Raadgever",        // 39 Bekers Heer

    "Ideeën",           // 40 Zwaarden Aas
    "Besluiteloosheid", // 41 Zwaarden Twee
    "Hartzeer",         // 42 Zwaarden Drie
    "Rust",             // 43 Zwaarden Vier
    "Nederlaag",        // 44 Zwaarden Vijf
    "Overgang",         // 45 Zwaarden Zes
    "Misleiding",       // 46 Zwaarden Zeven
    "Beperking",        // 47 Zwaarden Acht
    "Angst",            // 48 Zwaarden Negen
    "Einde",            // 49 Zwaarden Tien
    "Nieuwsgierigheid", // 50 Zwaarden Page
    "Helderheid",       // 51 Zwaarden Vrouw
    "Gezag",            // 52 Zwaarden Heer
};

const char* const PlayingCardKeywordPool[52 * 8] = {
    // 1 Ruiten Aas
    "Fin.Succes", "Fortuin", "Geldkaart", "Geschenken",
    "Verbetering", "Verloving", "Ring", "*Kamer",

    // 2 Ruiten Twee
    "Bericht", "Nieuws", "Geheimhouding", "Correspondentie",
    "Overeenkomst", "Kleine Winst", "Verbintenis", "*Brief",

    // 3 Ruiten Drie
    "Cadeau", "Verrassing", "Vrijgevigheid", "Meevaller",
    "Dankbaarheid", "Attentie", "Rechtszaak", "*Presentje",

    // 4 Ruiten Vier
    "Bedrog", "Leugen", "Schijn", "Onbetrouwbaar",
    "Oplichting", "Achterdocht", "Tegenvaller", "*Valsheid",

    // 5 Ruiten Vijf
    "Gastvrijheid", "Ontmoeting", "Kennissen", "Welkom",
    "Gezelligheid", "Uitnodiging", "Voorspoed", "*Bezoek",

    // 6 Ruiten Zes
    "Overpeinzing", "Twijfel", "Plannen", "Herinnering",
    "Dagdromen", "Inzicht", "Bezorgdheid", "*Gedachten",

    // 7 Ruiten Zeven
    "Kleine Som", "Inkomsten", "Roddel", "Kritiek",
    "Gokken", "Zakgeld", "Uitgaven", "*Geld",

    // 8 Ruiten Acht
    "Korte Reis", "Uitstapje", "Verhuizing", "Vakantie",
    "Avontuur", "Onderweg", "Nieuwe Omgeving", "*Reis",

    // 9 Ruiten Negen
    "Onverwacht", "Nieuwigheid", "Geldzaken", "Rusteloosheid",
    "Verandering", "Opwinding", "Kans", "*Verrassing",

    // 10 Ruiten Tien
    "Diefstal", "Verlies", "Schade", "Wantrouwen",
    "Hebzucht", "Geldzorgen", "Waakzaamheid", "*Dief",

    // 11 Ruiten Boer
    "Postbode", "Ambtenaar", "Nieuwtje", "Bode",
    "Jonge Man", "Tijding", "Koerier", "*Boodschapper",

    // 12 Ruiten Vrouw
    "Feestganger", "Verleidster", "Humor", "Luchthartig",
    "Wispelturig", "Temperament", "Flirten", "*Echtgenote",

    // 13 Ruiten Heer
    "Zakenman", "Koopman", "Ondernemer", "Winst",
    "Onderhandeling", "Koppigheid", "Berekenend", "*Handelaar",

    // 14 Klaver Aas
    "Bruiloft", "Verbond", "Trouw", "Eenheid",
    "Welvaart", "Goed Nieuws", "Samenleven", "*Huwelijk",

    // 15 Klaver Twee
    "Kennismaking", "Afspraak", "Samenwerking", "Toeval",
    "Steun", "Tegenstand", "Partnerschap", "*Ontmoeting",

    // 16 Klaver Drie
    "Succes", "Triomf", "Doorzetten", "Erkenning",
    "Vooruitgang", "Geslaagd", "Trots", "*Overwinning",

    // 17 Klaver Vier
    "Trouw", "Stabiliteit", "Volharding", "Geduld",
    "Betrouwbaar", "Fundament", "Zekerheid", "*Standvastigheid",

    // 18 Klaver Vijf
    "Initiatief", "Nieuwe Baan", "Ambitie", "Zaken",
    "Plannen", "Investering", "Daadkracht", "*Onderneming",

    // 19 Klaver Zes
    "Vriend", "Hulp", "Loyaliteit", "Gezelschap",
    "Kameraad", "Solidariteit", "Zakelijk Succes", "*Vriendschap",

    // 20 Klaver Zeven
    "Voorspoed", "Meevaller", "Kans", "Toevalstreffer",
    "Lot", "Zegen", "Winst", "*Geluk",

    // 21 Klaver Acht
    "Werk", "Inspanning", "Plicht", "Vakmanschap",
    "Studie", "Loon", "Vlijt", "*Arbeid",

    // 22 Klaver Negen
    "Nalatenschap", "Bezit", "Testament", "Schenking",
    "Geldgeschenk", "Traditie", "Eigendom", "*Erfenis",

    // 23 Klaver Tien
    "Rijkdom", "Welzijn", "Overvloed", "Bloei",
    "Comfort", "Groei", "Weelde", "*Voorspoed",

    // 24 Klaver Boer
    "Soldaat", "Discipline", "Orde", "Moed",
    "Uniform", "Strijd", "Trouwe Vriend", "*Militair",

    // 25 Klaver Vrouw
    "Vertrouwelinge", "Steun", "Zorgzaam", "Hartelijk",
    "Raad", "Zelfstandig", "Charme", "*Trouwe Vriendin",

    // 26 Klaver Heer
    "Beschermer", "Gulheid", "Mentor", "Eerlijk",
    "Edelmoedig", "Helper", "Welgesteld", "*Weldoener",

    // 27 Harten Aas
    "Overleg", "Uitwisseling", "Woorden", "Familie",
    "Begrip", "Openheid", "Thuis", "*Gesprekken",

    // 28 Harten Twee
    "Genegenheid", "Verliefdheid", "Romantiek", "Tederheid",
    "Partner", "Harmonie", "Verloving", "*Liefde",

    // 29 Harten Drie
    "Hunkering", "Wens", "Passie", "Heimwee",
    "Vurig", "Onrust", "Voorzichtigheid", "*Verlangen",

    // 30 Harten Vier
    "Thuis", "Gezin", "Haard", "Geborgenheid",
    "Verhuizing", "Woning", "Huiselijkheid", "*Huis",

    // 31 Harten Vijf
    "Affaire", "Verleiding", "Geheime Liefde", "Hartstocht",
    "Aanbidder", "Jaloezie", "Flirt", "*Minnaar",

    // 32 Harten Zes
    "Kinderen", "Onschuld", "Zwangerschap", "Jeugd",
    "Speelsheid", "Jeugdliefde", "Nakomeling", "*Kind",

    // 33 Harten Zeven
    "Blijdschap", "Plezier", "Lachen", "Tevredenheid",
    "Opgewektheid", "Dromen", "Illusie", "*Vreugde",

    // 34 Harten Acht
    "Vertrouwen", "Optimisme", "Verwachting", "Geloof",
    "Uitzicht", "Nieuwe Kans", "Troost", "*Hoop",

    // 35 Harten Negen
    "Wensvervulling", "Gelukskaart", "Voldoening", "Droom",
    "Levensvreugde", "Succes", "Overvloed", "*Vervulde Wens",

    // 36 Harten Tien
    "Viering", "Samenzijn", "Familiegeluk", "Gezelligheid",
    "Dansen", "Vrolijkheid", "Bruiloft", "*Feest",

    // 37 Harten Boer
    "Verliefde", "Vriend", "Vrijer", "Charmeur",
    "Dromer", "Goedhartig", "Jeugd", "*Jongeman",

    // 38 Harten Vrouw
    "Beminde", "Moederlijk", "Warmte", "Zachtheid",
    "Trouw", "Blonde Vrouw", "Liefdevol", "*Geliefde",

    // 39 Harten Heer
    "Invloed", "Vaderfiguur", "Beschermer", "Aanzien",
    "Welwillend", "Rechtvaardig", "Adviseur", "*Heer van Stand",

    // 40 Schoppen Aas
    "Smart", "Leed", "Pijn", "Rouw",
    "Zwaarmoedigheid", "Slecht Nieuws", "Onheil", "*Verdriet",

    // 41 Schoppen Twee
    "Breuk", "Afscheid", "Tweedracht", "Conflict",
    "Ruzie", "Eenzaamheid", "Keuze", "*Scheiding",

    // 42 Schoppen Drie
    "Huilen", "Liefdesverdriet", "Ontrouw", "Hartzeer",
    "Driehoeksrelatie", "Spijt", "Kwetsuur", "*Tranen",

    // 43 Schoppen Vier
    "Zwakte", "Herstel", "Rust", "Uitputting",
    "Zorgen", "Kwaal", "Ziekbed", "*Ziekte",

    // 44 Schoppen Vijf
    "Tegenspoed", "Nederlaag", "Gemis", "Achteruitgang",
    "Tegenslag", "Opgeven", "Ergernis", "*Verlies",

    // 45 Schoppen Zes
    "Overtocht", "Afstand", "Overgang", "Verbetering",
    "Ontsnapping", "Heimwee", "Emigratie", "*Vertrek",

    // 46 Schoppen Zeven
    "Ontgoocheling", "Tegenvaller", "Onzekerheid", "Kritiek",
    "Mislukking", "Obstakel", "Frustratie", "*Teleurstelling",

    // 47 Schoppen Acht
    "Beperking", "Opsluiting", "Machteloosheid", "Isolement",
    "Belemmering", "Twijfel", "Vastzitten", "*Gevangenis",

    // 48 Schoppen Negen
    "Angst", "Nachtmerrie", "Slapeloosheid", "Ongeluk",
    "Schuldgevoel", "Ellende", "Tegenslag", "*Wanhoop",

    // 49 Schoppen Tien
    "Einde", "Afsluiting", "Rouw", "Ramp",
    "Ondergang", "Transformatie", "Dieptepunt", "*Dood",

    // 50 Schoppen Boer
    "Tegenstander", "Verraad", "Bedrieger", "Rivaal",
    "Afgunst", "Roddel", "Luiheid", "*Vijand",

    // 51 Schoppen Vrouw
    "Eenzaamheid", "Strengheid", "Verbittering", "Scherpzinnig",
    "Alleenstaand", "Kilte", "Onafhankelijk", "*Weduwe",

    // 52 Schoppen Heer
    "Macht", "Overheid", "Overheersing", "Jaloers",
    "Autoriteit", "Hatelijk", "Gezag", "*Geestelijke",
};

const char* const TarotKeywordPool[52 * 8] = {
    // 1 Munten Aas
    "Geld", "Welvaren", "Vruchtbaarheid", "Artisticiteit",
    "Perfectie", "Financiën", "Beginnersgeluk", "Productie",

    // 2 Munten Twee
    "Balans", "Jongleren", "Flexibiliteit", "Aanpassing",
    "Prioriteiten", "Schommeling", "Tijdbeheer", "Wendbaarheid",

    // 3 Munten Drie
    "Samenwerking", "Teamwerk", "Bouwen", "Kwaliteit",
    "Erkenning", "Planning", "Architectuur", "Vakkennis",

    // 4 Munten Vier
    "Bezit", "Gierigheid", "Controle", "Spaarzaamheid",
    "Zekerheid", "Vasthouden", "Behoudzucht", "Hebzucht",

    // 5 Munten Vijf
    "Armoede", "Ontbering", "Uitsluiting", "Zorgen",
    "Geldgebrek", "Ziekte", "Eenzaamheid", "Tegenspoed",

    // 6 Munten Zes
    "Vrijgevigheid", "Liefdadigheid", "Delen", "Geven",
    "Ontvangen", "Gelijkheid", "Dankbaarheid", "Steun",

    // 7 Munten Zeven
    "Investering", "Geduld", "Oogst", "Evaluatie",
    "Lange Termijn", "Groei", "Afwachten", "Volharding",

    // 8 Munten Acht
    "Vakmanschap", "Toewijding", "Vlijt", "Leertijd",
    "Precisie", "Oefening", "Ambacht", "Perfectionisme",

    // 9 Munten Negen
    "Zelfstandigheid", "Luxe", "Verfijning", "Zelfvertrouwen",
    "Welstand", "Discipline", "Genieten", "Weelde",

    // 10 Munten Tien
    "Rijkdom", "Familie", "Erfenis", "Traditie",
    "Stabiliteit", "Nalatenschap", "Welvaart", "Generaties",

    // 11 Munten Page
    "Geduld", "Studie", "Leergierig", "Ambitie",
    "Manifestatie", "Nieuwe Kans", "Concentratie", "Betrouwbaarheid",

    // 12 Munten Vrouw
    "Praktisch", "Zorgzaam", "Moederlijk", "Overvloed",
    "Nuchterheid", "Huiselijk", "Vindingrijk", "Aards",

    // 13 Munten Heer
    "Zekerheid", "Succes", "Welgesteld", "Zakelijk",
    "Discipline", "Leiderschap", "Betrouwbaar", "Vermogen",

    // 14 Staven Aas
    "Creativiteit", "Inspiratie", "Potentieel", "Nieuw Begin",
    "Energie", "Groei", "Enthousiasme", "Passie",

    // 15 Staven Twee
    "Toekomstvisie", "Planning", "Beslissing", "Ontdekking",
    "Vooruitzien", "Ambitie", "Onderzoek", "Zelfbeschikking",

    // 16 Staven Drie
    "Uitbreiding", "Vooruitgang", "Vooruitzien", "Handel",
    "Overzee", "Leiderschap", "Verwachting", "Groei",

    // 17 Staven Vier
    "Viering", "Thuiskomst", "Harmonie", "Feest",
    "Stabiliteit", "Gemeenschap", "Vreugde", "Mijlpaal",

    // 18 Staven Vijf
    "Conflict", "Competitie", "Wrijving", "Onenigheid",
    "Rivaliteit", "Spanning", "Discussie", "Chaos",

    // 19 Staven Zes
    "Overwinning", "Erkenning", "Succes", "Roem",
    "Zelfvertrouwen", "Triomf", "Vooruitgang", "Bijval",

    // 20 Staven Zeven
    "Verdediging", "Volharding", "Standvastigheid", "Uitdaging",
    "Moed", "Overtuiging", "Weerstand", "Positie",

    // 21 Staven Acht
    "Snelheid", "Beweging", "Vaart", "Berichten",
    "Reizen", "Actie", "Vooruitgang", "Haast",

    // 22 Staven Negen
    "Veerkracht", "Doorzetten", "Waakzaamheid", "Vermoeidheid",
    "Grenzen", "Achterdocht", "Laatste Loodjes", "Moed",

    // 23 Staven Tien
    "Overbelasting", "Last", "Plichtsbesef", "Stress",
    "Hard Werken", "Uitputting", "Verplichting", "Druk",

    // 24 Staven Page
    "Enthousiasme", "Ontdekking", "Avontuur", "Vrije Geest",
    "Nieuwsgierigheid", "Boodschap", "Ideeën", "Spontaniteit",

    // 25 Staven Vrouw
    "Zelfvertrouwen", "Warmte", "Vastberadenheid", "Charisma",
    "Levenslust", "Moed", "Onafhankelijk", "Gezelligheid",

    // 26 Staven Heer
    "Leiderschap", "Visie", "Ondernemer", "Eer",
    "Charisma", "Daadkracht", "Inspiratie", "Overtuiging",

    // 27 Bekers Aas
    "Relatie", "Liefde", "Gevoelens", "Intuïtie",
    "Compassie", "Ontvankelijk", "Overvloed", "Spiritualiteit",

    // 28 Bekers Twee
    "Verbondenheid", "Partnerschap", "Aantrekking", "Eenheid",
    "Wederzijds", "Romantiek", "Verzoening", "Harmonie",

    // 29 Bekers Drie
    "Vriendschap", "Viering", "Gemeenschap", "Feest",
    "Samenzijn", "Plezier", "Creativiteit", "Zusterschap",

    // 30 Bekers Vier
    "Apathie", "Contemplatie", "Ontevredenheid", "Verveling",
    "Heroverweging", "Meditatie", "Gemiste Kans", "Onverschillig",

    // 31 Bekers Vijf
    "Spijt", "Verlies", "Rouw", "Teleurstelling",
    "Pessimisme", "Berouw", "Verdriet", "Acceptatie",

    // 32 Bekers Zes
    "Herinnering", "Nostalgie", "Jeugd", "Onschuld",
    "Verleden", "Kinderen", "Geschenk", "Weerzien",

    // 33 Bekers Zeven
    "Illusie", "Keuzes", "Fantasie", "Verleiding",
    "Dagdromen", "Verwarring", "Wensdenken", "Verbeelding",

    // 34 Bekers Acht
    "Loslaten", "Vertrek", "Zoektocht", "Opgeven",
    "Verdieping", "Introspectie", "Afscheid", "Keerpunt",

    // 35 Bekers Negen
    "Tevredenheid", "Wensvervulling", "Voldoening", "Genot",
    "Dankbaarheid", "Luxe", "Welbehagen", "Geluk",

    // 36 Bekers Tien
    "Gezinsgeluk", "Harmonie", "Huwelijk", "Vervulling",
    "Thuis", "Vrede", "Zegen", "Eensgezindheid",

    // 37 Bekers Page
    "Gevoeligheid", "Intuïtie", "Boodschap", "Verrassing",
    "Dromerig", "Creativiteit", "Nieuwsgierig", "Fantasie",

    // 38 Bekers Vrouw
    "Empathie", "Mededogen", "Zorg", "Intuïtie",
    "Kalmte", "Helderziend", "Troost", "Gevoel",

    // 39 Bekers Heer
    "Raadgever", "Diplomatie", "Evenwicht", "Wijsheid",
    "Kalmte", "Tolerantie", "Beheersing", "Welwillendheid",

    // 40 Zwaarden Aas
    "Ideeën", "Helderheid", "Doorbraak", "Waarheid",
    "Kracht", "Gerechtigheid", "Intellect", "Scherpzinnigheid",

    // 41 Zwaarden Twee
    "Besluiteloosheid", "Patstelling", "Twijfel", "Ontkenning",
    "Impasse", "Wapenstilstand", "Blokkade", "Dilemma",

    // 42 Zwaarden Drie
    "Hartzeer", "Verdriet", "Pijn", "Scheiding",
    "Rouw", "Verraad", "Liefdesverdriet", "Tranen",

    // 43 Zwaarden Vier
    "Rust", "Herstel", "Bezinning", "Stilte",
    "Meditatie", "Pauze", "Ontspanning", "Afzondering",

    // 44 Zwaarden Vijf
    "Nederlaag", "Eigenbelang", "Ruzie", "Vernedering",
    "Verlies", "Onenigheid", "Egoïsme", "Spanning",

    // 45 Zwaarden Zes
    "Overgang", "Vertrek", "Reis", "Verandering",
    "Vooruitgang", "Opluchting", "Verhuizing", "Rustiger Water",

    // 46 Zwaarden Zeven
    "Misleiding", "List", "Strategie", "Diefstal",
    "Geheimzinnig", "Sluwheid", "Bedrog", "Ontduiking",

    // 47 Zwaarden Acht
    "Beperking", "Machteloosheid", "Gevangenschap", "Angst",
    "Slachtofferrol", "Isolement", "Zelfbeperking", "Onmacht",

    // 48 Zwaarden Negen
    "Angst", "Nachtmerrie", "Zorgen", "Slapeloosheid",
    "Schuldgevoel", "Wanhoop", "Piekeren", "Depressie",

    // 49 Zwaarden Tien
    "Einde", "Ondergang", "Dieptepunt", "Verraad",
    "Crisis", "Pijn", "Afsluiting", "Nieuw Begin",

    // 50 Zwaarden Page
    "Nieuwsgierigheid", "Waakzaamheid", "Scherpte", "Communicatie",
    "Weetgierigheid", "Spraakzaam", "Onderzoek", "Alertheid",

    // 51 Zwaarden Vrouw
    "Helderheid", "Onafhankelijk", "Eerlijkheid", "Objectiviteit",
    "Scherpzinnig", "Directheid", "Ervaring", "Grenzen",

    // 52 Zwaarden Heer
    "Perspectief", "Rechtspraak", "Ervaring", "Superioriteit",
    "Rechter", "Arts", "Deskundigheid", "Zelfbeheersing",
};

// clang-format on

}  // namespace catalogue
