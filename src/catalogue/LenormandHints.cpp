// The Grand Lenormand deck's own keyword and five-line reading hint of
// every card. A hint names the card and the symbol its scene belongs to,
// then what the large figure, the figures left and right and the flowers
// say; the lines are split by a lone carriage return because the hint and
// the clipboard texts show them that way.
#include "catalogue/CardTables.h"

namespace catalogue {

// The tables keep their hand-made layout, one card to a line or block.
// clang-format off

const char* const LenormandKeywords[53] = {
    "",  // no card
    "Berichten",  // 1 Ruiten Aas
    "Keuze",  // 2 Ruiten Twee
    "Afscheid",  // 3 Ruiten Drie
    "Contacten",  // 4 Ruiten Vier
    "Verrassing",  // 5 Ruiten Vijf
    "Geld",  // 6 Ruiten Zes
    "Snelheid",  // 7 Ruiten Zeven
    "Evenwicht",  // 8 Ruiten Acht
    "Verandering",  // 9 Ruiten Negen
    "Reis",  // 10 Ruiten Tien
    "Bijbedoeling",  // 11 Ruiten Boer
    "Intrige",  // 12 Ruiten Vrouw
    "Waarschuwing",  // 13 Ruiten Heer
    "Succes",  // 14 Klaver Aas
    "Samenwerking",  // 15 Klaver Twee
    "Onderneming",  // 16 Klaver Drie
    "Zekerheid",  // 17 Klaver Vier
    "Leiderschap",  // 18 Klaver Vijf
    "Uitdaging",  // 19 Klaver Zes
    "Kansen",  // 20 Klaver Zeven
    "Werk",  // 21 Klaver Acht
    "Idealen",  // 22 Klaver Negen
    "Voorspoed",  // 23 Klaver Tien
    "Avontuur",  // 24 Klaver Boer
    "Steun",  // 25 Klaver Vrouw
    "Beschermer",  // 26 Klaver Heer
    "Familie",  // 27 Harten Aas
    "Liefde",  // 28 Harten Twee
    "Vreugde",  // 29 Harten Drie
    "Thuis",  // 30 Harten Vier
    "Teleurstelling",  // 31 Harten Vijf
    "Verleden",  // 32 Harten Zes
    "Dromen",  // 33 Harten Zeven
    "Hartstocht",  // 34 Harten Acht
    "Wensvervulling",  // 35 Harten Negen
    "Huwelijk",  // 36 Harten Tien
    "Verliefdheid",  // 37 Harten Boer
    "Mededogen",  // 38 Harten Vrouw
    "Wijsheid",  // 39 Harten Heer
    "Karma",  // 40 Schoppen Aas
    "Tweestrijd",  // 41 Schoppen Twee
    "Verdriet",  // 42 Schoppen Drie
    "Herstel",  // 43 Schoppen Vier
    "Verlies",  // 44 Schoppen Vijf
    "Zorgvuldigheid",  // 45 Schoppen Zes
    "List",  // 46 Schoppen Zeven
    "Beperking",  // 47 Schoppen Acht
    "Zorgen",  // 48 Schoppen Negen
    "Plicht",  // 49 Schoppen Tien
    "Tegenstander",  // 50 Schoppen Boer
    "Eenzaamheid",  // 51 Schoppen Vrouw
    "Verantwoording",  // 52 Schoppen Heer
};

// Position is the only link to a card, so entry 27 must stay the "Harten Aas" block. Adjacent
// literals join into one string: the comma after the "Bloemen" line ends a card, and without it
// two cards would merge and later ones move up, leaving a null pointer at the end. Each hint has
// five lines and four carriage returns, none after the last line. Its headings spell "Schoppen" in
// full where PlayingCardName gives "Schopp", so the two texts cannot be compared directly. The
// header's extern declaration must be seen first, as a const array otherwise stays private to its
// source file.
const char* const LenormandHints[53] = {
    "---",  // no card
    // 1 Ruiten Aas
    "Ruiten Aas - Sym.: Het Onverwachte\r"
    "Grote Fig.: Nieuws, berichten, aangenaam bezoek.\r"
    "Fig. links: Loslippigheid, misbruik van vertrouwen.\r"
    "Fig. rechts: Geheimhouding, vertrouwen, discretie.\r"
    "Bloemen: Moeilijkheden door indiscretie, roddel.",
    // 2 Ruiten Twee
    "Ruiten Twee - Sym.: Het Onverwachte\r"
    "Grote Fig.: Keuze, tweesprong, een beslissing die niet langer kan wachten.\r"
    "Fig. links: Twijfel, besluiteloosheid, kansen die voorbijgaan.\r"
    "Fig. rechts: Helder inzicht, de juiste weg kiezen, vertrouwen op eigen oordeel.\r"
    "Bloemen: Een keuze van het hart brengt later rust.",
    // 3 Ruiten Drie
    "Ruiten Drie - Sym.: Het Onverwachte\r"
    "Grote Fig.: Vertrek, loslaten van het vertrouwde, een deur die sluit.\r"
    "Fig. links: Scheiding tegen de zin, heimwee, eenzaamheid.\r"
    "Fig. rechts: Een nieuw begin elders, bevrijding van oude banden.\r"
    "Bloemen: Een afscheid dat later een weerzien wordt.",
    // 4 Ruiten Vier
    "Ruiten Vier - Sym.: Tekens v/d Dierenriem = Tweelingen\r"
    "Grote Fig.: Contacten, gesprekken, broers en zussen, levendig verkeer.\r"
    "Fig. links: Oppervlakkigheid, dubbelhartigheid, praatzucht.\r"
    "Fig. rechts: Samenwerking, goede verstandhouding, vlotte uitwisseling.\r"
    "Bloemen: Een belangrijke ontmoeting door toeval.",
    // 5 Ruiten Vijf
    "Ruiten Vijf - Sym.: Het Onverwachte\r"
    "Grote Fig.: Verrassing, een onverwachte wending, plotselinge verandering.\r"
    "Fig. links: Schrik, onrust, plannen die in duigen vallen.\r"
    "Fig. rechts: Meevaller, een gelukkig toeval, een deur die opengaat.\r"
    "Bloemen: Een verrassing die vreugde in huis brengt.",
    // 6 Ruiten Zes
    "Ruiten Zes - Sym.: Het Onverwachte\r"
    "Grote Fig.: Geld, inkomsten, een gunstige financiële regeling.\r"
    "Fig. links: Verspilling, schulden, onverwachte uitgaven.\r"
    "Fig. rechts: Spaarzin, verstandig beheer, een bescheiden winst.\r"
    "Bloemen: Een geschenk of een kleine erfenis.",
    // 7 Ruiten Zeven
    "Ruiten Zeven - Sym.: Het Onverwachte\r"
    "Grote Fig.: Snelheid, vlugge ontwikkelingen, een kort bericht.\r"
    "Fig. links: Overhaaste besluiten, kleine ongelukken, nervositeit.\r"
    "Fig. rechts: Doortastendheid, een kans die snel gegrepen wordt.\r"
    "Bloemen: Kleine blijdschap, een spontaan uitstapje.",
    // 8 Ruiten Acht
    "Ruiten Acht - Sym.: Tekens v/d Dierenriem = Weegschaal\r"
    "Grote Fig.: Evenwicht, rechtvaardigheid, een eerlijke overeenkomst.\r"
    "Fig. links: Wankelmoedigheid, onrecht, een scheve verhouding.\r"
    "Fig. rechts: Verzoening, harmonie, een goed contract.\r"
    "Bloemen: Schoonheid, goede smaak, een aangenaam gezelschap.",
    // 9 Ruiten Negen
    "Ruiten Negen - Sym.: Het Onverwachte\r"
    "Grote Fig.: Verandering, verhuizing, een nieuwe omgeving.\r"
    "Fig. links: Rusteloosheid, onzekerheid, gebrek aan houvast.\r"
    "Fig. rechts: Vooruitgang, frisse moed, betere omstandigheden.\r"
    "Bloemen: Een nieuw thuis waar het goed toeven is.",
    // 10 Ruiten Tien
    "Ruiten Tien - Sym.: Het Onverwachte\r"
    "Grote Fig.: Een reis, afstand, zaken over de grens.\r"
    "Fig. links: Vertraging, oponthoud, een vergeefse tocht.\r"
    "Fig. rechts: Een voorspoedige reis, nieuwe horizonten, verruiming.\r"
    "Bloemen: Vakantie, ontspanning, een dierbare herinnering.",
    // 11 Ruiten Boer
    "Ruiten Boer - Sym.: Het Onverwachte\r"
    "Grote Fig.: Een jongeman met een bijbedoeling, verborgen motieven.\r"
    "Fig. links: Bedrog, vleierij, iemand die zijn eigen belang zoekt.\r"
    "Fig. rechts: Een bode met nuttige inlichtingen, slimheid.\r"
    "Bloemen: Een flirt zonder diepgang, vluchtige charme.",
    // 12 Ruiten Vrouw
    "Ruiten Vrouw - Sym.: Tekens v/d Dierenriem = Waterman\r"
    "Grote Fig.: Intrige, een vrouw die achter de schermen de touwtjes trekt.\r"
    "Fig. links: Jaloezie, kwaadsprekerij, gekonkel.\r"
    "Fig. rechts: Vernieuwing, onafhankelijkheid, originele ideeën.\r"
    "Bloemen: Vriendschap die onverwacht van nut blijkt.",
    // 13 Ruiten Heer
    "Ruiten Heer - Sym.: Het Onverwachte\r"
    "Grote Fig.: Een waarschuwing, een man met ervaring die raad geeft.\r"
    "Fig. links: Koppigheid, hardheid, goede raad die genegeerd wordt.\r"
    "Fig. rechts: Bescherming, tijdig ingrijpen, verstandig advies.\r"
    "Bloemen: Voorzichtigheid loont, gevaar wordt afgewend.",
    // 14 Klaver Aas
    "Klaver Aas - Sym.: Tekens v/d Dierenriem = Ram\r"
    "Grote Fig.: Succes, een krachtig begin, initiatief en daadkracht.\r"
    "Fig. links: Onstuimigheid, ruzie, met het hoofd door de muur willen.\r"
    "Fig. rechts: Overwinning, moed, een geslaagde onderneming.\r"
    "Bloemen: Erkenning en lof voor geleverd werk.",
    // 15 Klaver Twee
    "Klaver Twee - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Samenwerking, een compagnonschap, steun van anderen.\r"
    "Fig. links: Wantrouwen, rivaliteit, een partner die tekortschiet.\r"
    "Fig. rechts: Trouwe bondgenoten, gedeelde winst, eensgezindheid.\r"
    "Bloemen: Een vriendschap die uit het werk ontstaat.",
    // 16 Klaver Drie
    "Klaver Drie - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Een onderneming, plannen die vorm krijgen, een opdracht.\r"
    "Fig. links: Tegenslag bij de start, te hoog gegrepen.\r"
    "Fig. rechts: Groei, uitbreiding, gunstige vooruitzichten.\r"
    "Bloemen: Creativiteit, een idee dat vrucht draagt.",
    // 17 Klaver Vier
    "Klaver Vier - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Zekerheid, een vaste betrekking, een stevige basis.\r"
    "Fig. links: Sleur, gebrek aan uitdaging, vastgeroest zijn.\r"
    "Fig. rechts: Rust, betrouwbaarheid, gestage vooruitgang.\r"
    "Bloemen: Huiselijk geluk dankzij een goed inkomen.",
    // 18 Klaver Vijf
    "Klaver Vijf - Sym.: Tekens v/d Dierenriem = Leeuw\r"
    "Grote Fig.: Leiderschap, zelfvertrouwen, een plaats in de schijnwerpers.\r"
    "Fig. links: Hoogmoed, ijdelheid, misbruik van macht.\r"
    "Fig. rechts: Grootmoedigheid, gezag, bewondering van anderen.\r"
    "Bloemen: Een feest, uitbundige vrolijkheid, kinderen.",
    // 19 Klaver Zes
    "Klaver Zes - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Uitdaging, een beproeving die overwonnen moet worden.\r"
    "Fig. links: Ontmoediging, opgeven voordat het doel bereikt is.\r"
    "Fig. rechts: Volharding, moed, de beloning van inspanning.\r"
    "Bloemen: Hulp uit onverwachte hoek.",
    // 20 Klaver Zeven
    "Klaver Zeven - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Kansen, een aanbod, een nieuwe mogelijkheid.\r"
    "Fig. links: Aarzeling, een gemiste gelegenheid, verkeerde raadgevers.\r"
    "Fig. rechts: Een goede greep, promotie, voorspoed.\r"
    "Bloemen: Geluk in het spel, een kleine prijs.",
    // 21 Klaver Acht
    "Klaver Acht - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Werk, inzet, vakmanschap, een taak die voldoening geeft.\r"
    "Fig. links: Overbelasting, stress, werken zonder waardering.\r"
    "Fig. rechts: Vlijt, vooruitgang, een welverdiend resultaat.\r"
    "Bloemen: Nieuwe vaardigheden, een leerzame periode.",
    // 22 Klaver Negen
    "Klaver Negen - Sym.: Tekens v/d Dierenriem = Boogschutter\r"
    "Grote Fig.: Idealen, een doel in de verte, een ruime blik.\r"
    "Fig. links: Overmoed, beloften die niet waargemaakt worden.\r"
    "Fig. rechts: Optimisme, studie, een reis naar verre landen.\r"
    "Bloemen: Geloof in de toekomst, een lichtpunt.",
    // 23 Klaver Tien
    "Klaver Tien - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Voorspoed, rijkdom, een doel dat bereikt wordt.\r"
    "Fig. links: Hebzucht, verlies door roekeloosheid.\r"
    "Fig. rechts: Welstand, zekerheid voor de toekomst.\r"
    "Bloemen: Vrijgevigheid, geluk dat gedeeld wordt.",
    // 24 Klaver Boer
    "Klaver Boer - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Avontuur, een ondernemende jongeman, een vriend.\r"
    "Fig. links: Roekeloosheid, grootspraak, onbetrouwbaarheid.\r"
    "Fig. rechts: Trouw, dienstvaardigheid, een helper in nood.\r"
    "Bloemen: Een verliefdheid, jeugdige geestdrift.",
    // 25 Klaver Vrouw
    "Klaver Vrouw - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Een zelfstandige vrouw, steun, praktische hulp.\r"
    "Fig. links: Bemoeizucht, wrok, een vrouw die zich wreekt.\r"
    "Fig. rechts: Loyaliteit, warmte, een betrouwbare vertrouwelinge.\r"
    "Bloemen: Gastvrijheid, een gezellig samenzijn.",
    // 26 Klaver Heer
    "Klaver Heer - Sym.: De Verovering van het Gulden Vlies\r"
    "Grote Fig.: Een invloedrijke man, een beschermer, zakelijk inzicht.\r"
    "Fig. links: Eigenbelang, een harde concurrent.\r"
    "Fig. rechts: Edelmoedigheid, steun bij een belangrijk plan.\r"
    "Bloemen: Een trouwe vriend van de familie.",
    // 27 Harten Aas
    "Harten Aas - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Familie, het ouderlijk huis, liefde en geborgenheid.\r"
    "Fig. links: Familieruzie, verplichtingen die zwaar drukken.\r"
    "Fig. rechts: Eensgezindheid, steun van verwanten.\r"
    "Bloemen: Een familiefeest, goed nieuws van verwanten.",
    // 28 Harten Twee
    "Harten Twee - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Liefde, een ontluikende relatie, wederzijdse aantrekking.\r"
    "Fig. links: Onbeantwoorde liefde, misverstanden.\r"
    "Fig. rechts: Verbondenheid, tederheid, een belofte.\r"
    "Bloemen: Een romantische ontmoeting.",
    // 29 Harten Drie
    "Harten Drie - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Vreugde, vriendschap, een gezellig samenzijn.\r"
    "Fig. links: Overdaad, lichtzinnigheid, een roes die snel vervliegt.\r"
    "Fig. rechts: Dankbaarheid, een heuglijke gebeurtenis.\r"
    "Bloemen: Een geboorte, een nieuwe vriendschap.",
    // 30 Harten Vier
    "Harten Vier - Sym.: Tekens v/d Dierenriem = Kreeft\r"
    "Grote Fig.: Het thuis, moederzorg, gevoelens van veiligheid.\r"
    "Fig. links: Overgevoeligheid, heimwee, zich in zijn schulp terugtrekken.\r"
    "Fig. rechts: Zorgzaamheid, een warm nest, huiselijk geluk.\r"
    "Bloemen: Herinneringen, een bezoek aan de ouderlijke woning.",
    // 31 Harten Vijf
    "Harten Vijf - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Teleurstelling, verwachtingen die niet uitkomen.\r"
    "Fig. links: Spijt, verdriet om wat verloren ging.\r"
    "Fig. rechts: Berusting, ontdekken wat er nog overblijft.\r"
    "Bloemen: Troost van een goede vriend.",
    // 32 Harten Zes
    "Harten Zes - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Het verleden, jeugdherinneringen, een oude liefde.\r"
    "Fig. links: Blijven hangen in vroeger, weemoed.\r"
    "Fig. rechts: Een hernieuwd contact, onschuld, eenvoud.\r"
    "Bloemen: Een geschenk uit het verleden.",
    // 33 Harten Zeven
    "Harten Zeven - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Dromen, verlangens, fantasie en verbeelding.\r"
    "Fig. links: Illusies, zelfbedrog, luchtkastelen.\r"
    "Fig. rechts: Inspiratie, een wens die werkelijkheid wordt.\r"
    "Bloemen: Een kunstzinnige gave.",
    // 34 Harten Acht
    "Harten Acht - Sym.: Tekens v/d Dierenriem = Schorpioen\r"
    "Grote Fig.: Hartstocht, diepe gevoelens, een innerlijke omwenteling.\r"
    "Fig. links: Jaloezie, bezitsdrang, wraakzucht.\r"
    "Fig. rechts: Trouw tot het uiterste, innerlijke kracht.\r"
    "Bloemen: Verborgen gevoelens die aan het licht komen.",
    // 35 Harten Negen
    "Harten Negen - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Wensvervulling, tevredenheid, geluk in de liefde.\r"
    "Fig. links: Zelfgenoegzaamheid, verwendheid.\r"
    "Fig. rechts: Genot, gezondheid, innerlijke vrede.\r"
    "Bloemen: Een lang gekoesterde wens gaat in vervulling.",
    // 36 Harten Tien
    "Harten Tien - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Huwelijk, een blijvende verbintenis, gezinsgeluk.\r"
    "Fig. links: Een verstandshuwelijk, sleur in de relatie.\r"
    "Fig. rechts: Harmonie, een gelukkig gezin, trouw.\r"
    "Bloemen: Een bruiloft of een jubileum.",
    // 37 Harten Boer
    "Harten Boer - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Een verliefde jongeman, een aanbidder, charme.\r"
    "Fig. links: Wispelturigheid, mooie praatjes zonder inhoud.\r"
    "Fig. rechts: Oprechte gevoelens, een liefdesverklaring.\r"
    "Bloemen: Een uitnodiging, bloemen of een liefdesbrief.",
    // 38 Harten Vrouw
    "Harten Vrouw - Sym.: Tekens v/d Dierenriem = Vissen\r"
    "Grote Fig.: Een gevoelige vrouw, mededogen, intuïtie.\r"
    "Fig. links: Wegvluchten, de slachtofferrol, verwarring.\r"
    "Fig. rechts: Opofferingsgezindheid, helende zorg.\r"
    "Bloemen: Spirituele ervaringen, voorgevoelens.",
    // 39 Harten Heer
    "Harten Heer - Sym.: De Alchemie van het Huwelijk\r"
    "Grote Fig.: Wijsheid, een hartelijke man, vaderlijke raad.\r"
    "Fig. links: Betutteling, een te toegeeflijke houding.\r"
    "Fig. rechts: Begrip, rechtvaardigheid, een goede vader.\r"
    "Bloemen: Een verzoening na lange tijd.",
    // 40 Schoppen Aas
    "Schoppen Aas - Sym.: Tekens v/d dierenriem = Stier\r"
    "Grote Fig.: Karma, oorzaak en gevolg, men oogst wat men zaait.\r"
    "Fig. links: Koppigheid, vasthouden aan oude fouten.\r"
    "Fig. rechts: Geduld, standvastigheid, een vaste bodem.\r"
    "Bloemen: Zinnelijk genot, de vruchten van de aarde.",
    // 41 Schoppen Twee
    "Schoppen Twee - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Tweestrijd, een patstelling, een onuitgesproken conflict.\r"
    "Fig. links: Verblinding, de waarheid niet willen zien.\r"
    "Fig. rechts: Een wapenstilstand, diplomatie.\r"
    "Bloemen: Een hart dat vrede zoekt.",
    // 42 Schoppen Drie
    "Schoppen Drie - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Verdriet, hartzeer, een pijnlijke waarheid.\r"
    "Fig. links: Scheiding, ontrouw, een derde in de relatie.\r"
    "Fig. rechts: Verwerking, tranen die opluchten.\r"
    "Bloemen: Genezing die tijd nodig heeft.",
    // 43 Schoppen Vier
    "Schoppen Vier - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Rust, herstel, een adempauze na de strijd.\r"
    "Fig. links: Ziekte, uitputting, gedwongen stilstand.\r"
    "Fig. rechts: Bezinning, nieuwe krachten opdoen.\r"
    "Bloemen: Een kuur, een verblijf in de natuur.",
    // 44 Schoppen Vijf
    "Schoppen Vijf - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Verlies, een nederlaag, tegenslag.\r"
    "Fig. links: Vernedering, wrok, een overwinning die niets waard is.\r"
    "Fig. rechts: Lessen uit de nederlaag, nederigheid.\r"
    "Bloemen: Een nieuwe kans na het verlies.",
    // 45 Schoppen Zes
    "Schoppen Zes - Sym.: Tekens v/d Dierenriem = Maagd\r"
    "Grote Fig.: Zorgvuldigheid, dienstbaarheid, aandacht voor gezondheid.\r"
    "Fig. links: Muggenzifterij, zorgen om niets, kritiek.\r"
    "Fig. rechts: Orde, precisie, een degelijk herstel.\r"
    "Bloemen: Geneeskrachtige kruiden, een gezond leven.",
    // 46 Schoppen Zeven
    "Schoppen Zeven - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: List, bedrog, een geschenk met een addertje onder het gras.\r"
    "Fig. links: Diefstal, een vijand in eigen huis.\r"
    "Fig. rechts: Slimheid, ontmaskering van bedriegers.\r"
    "Bloemen: Argwaan die terecht blijkt.",
    // 47 Schoppen Acht
    "Schoppen Acht - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Beperking, belemmeringen, zich gevangen voelen.\r"
    "Fig. links: Angst, machteloosheid, een belegering.\r"
    "Fig. rechts: Bevrijding door eigen inzicht, een uitweg.\r"
    "Bloemen: Geduld, ook de dikste muren vallen.",
    // 48 Schoppen Negen
    "Schoppen Negen - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Zorgen, slapeloze nachten, een zware last.\r"
    "Fig. links: Wanhoop, schuldgevoel, nachtmerries.\r"
    "Fig. rechts: Bemoediging, het ergste blijkt mee te vallen.\r"
    "Bloemen: Een troostend woord op het juiste moment.",
    // 49 Schoppen Tien
    "Schoppen Tien - Sym.: Tekens v/d Dierenriem = Steenbok\r"
    "Grote Fig.: Plicht, verantwoordelijkheid, een zware taak.\r"
    "Fig. links: Hardheid, overwerk, eenzaamheid aan de top.\r"
    "Fig. rechts: Ambitie, discipline, langzaam maar zeker succes.\r"
    "Bloemen: Erkenning na jaren van inspanning.",
    // 50 Schoppen Boer
    "Schoppen Boer - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Een tegenstander, een jonge man met kwade bedoelingen.\r"
    "Fig. links: Spionage, laster, iemand die ruzie zoekt.\r"
    "Fig. rechts: Een waakzame helper, een tijdig signaal.\r"
    "Bloemen: Een jaloerse rivaal in de liefde.",
    // 51 Schoppen Vrouw
    "Schoppen Vrouw - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Eenzaamheid, een weduwe, scherpzinnigheid.\r"
    "Fig. links: Bitterheid, achterdocht, een scherpe tong.\r"
    "Fig. rechts: Onafhankelijkheid, helder oordeel, waardigheid.\r"
    "Bloemen: Schoonheid die tot twist leidt.",
    // 52 Schoppen Heer
    "Schoppen Heer - Sym.: De Oorlog van Troje\r"
    "Grote Fig.: Verantwoording, een man met gezag, rechtspraak.\r"
    "Fig. links: Machtsmisbruik, strengheid, een onverbiddelijk vonnis.\r"
    "Fig. rechts: Gerechtigheid, eerlijke beoordeling, orde.\r"
    "Bloemen: Een advocaat of ambtenaar die helpt.",
};

// clang-format on

}  // namespace catalogue
