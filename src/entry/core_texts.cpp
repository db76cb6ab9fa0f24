/*
 * Turns the Czech texts that the core produces into the language of the running program. The
 * core's strings reach Qt as plain bytes at run time, where Qt's extraction tool can't find them,
 * so the table repeats each one as a literal inside QT_TRANSLATE_NOOP, which marks it for the
 * translation catalogue and leaves the string itself unchanged. A lookup doesn't read the table:
 * it hands the core's text to Qt as the key, and the link between the two is that their characters
 * are equal. The table is also handed out as a span, so that its entries can be compared with what
 * the core writes.
 */
#include "entry/core_texts.h"

#include <QCoreApplication>
#include <string>

namespace planetovka {

namespace {

// The texts as the core writes them, character for character.  A text the
// core changes must change here too: the tests compare the two.
constexpr const char* kTable[] = {
    // field_rule.h: every entry field's boxes.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Chyba číselného formátu, opakuj zadání"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "  Chyba !"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "  Info !"),
    // modes.h: the admissible ranges of the ratio, with the decimal comma.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "( 0,5 ... 1)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "( 0 ... 0,5)"),
    // design_params.cpp: the designer's parameter fields.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Počet satelitů musí být nejméně dva"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální počet zubů pro centrální kolo je 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální počet zubů pro centrální kolo je 200"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální počet zubů pro satelit je 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální počet zubů pro satelit je 200"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální počet zubů pro korunové kolo je 2000"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Přípustná odchylka celkového převodu je v rozsahu od 0 do 20 %"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Normálný modul musí být větší než nula"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Normálný úhel profilu musí být v rozmezí od 0 do 40°"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Úhel sklonu zubů musí být v rozmezí od 0 do 50°"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Jednotková výška hlavy zubu satelitu musí být v rozmezí od 0 do 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výpočetní krok dělení korekcí x1 a xS nesmí být záporný"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální jednotková korekce centrálního kola je -1.5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální jednotková korekce centrálního kola 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální jednotková korekce satelitu je -1.5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální jednotková korekce satelitu je 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální jednotková korekce korunového kola je -10"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Maximální jednotková korekce korunového kola je 5"),
    // limit_fields.cpp: the limits of the checks, captions and messages.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel záběru εα1S ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez součinitele záběru εα1S musí být v rozmezí od 0 do 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel záběru εαS2 ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez součinitele záběru εαS2 musí být v rozmezí od 0 do 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Tloušťka zubu na hlavě sa/mn ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Mez tloušťky zubu na hlavě musí být v rozmezí od 0 do 1 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Korekce nad mezí podřezání x − xmin ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez korekce nad mezí podřezání musí být v rozmezí od -1 do 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Rezerva proti interferenci S-2 ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez rezervy proti interferenci musí být v rozmezí od -1 do 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Provozní úhel záběru αtw [°] ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Dolní mez provozního úhlu záběru musí být v rozmezí od 0 do 45°"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Provozní úhel záběru αtw [°] ≤ (90: bez meze)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Horní mez provozního úhlu záběru musí být v rozmezí od 0 do 90°"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Hlavová vůle c/mn ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez hlavové vůle musí být v rozmezí od -1 do 1 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Začátek záběru nad tvarovou kružnicí (gNf − gFf)/mn ≥"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Mez začátku záběru nad tvarovou kružnicí musí být v rozmezí od -1 do 1 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy nástroje haP0/mn ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy nástroje musí být v rozmezí od 0.5 do 2 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Poloměr zaoblení hlavy nástroje ρaP0/mn ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy věnce ha2* (0: zkrácení hlavy) ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Výška hlavy věnce musí být v rozmezí od 0 do 1.5 (0: hlava podle zkrácení hlavy)"),
    // checks.cpp: the short names of the checks.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hrot 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hrot S"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hrot 2"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "podřez 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "podřez S"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlava 2"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "vůle 1S"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "vůle S2"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tvar 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tvar S1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tvar S2"),
    // check_texts.cpp: what each check measures, and the list's captions.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "součinitel záběru profilu v záběru 1–S na použitelné evolventě"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "součinitel záběru profilu v záběru S–2 na použitelné evolventě"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tloušťka zubu kola 1 na hlavové kružnici v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tloušťka zubu satelitu na hlavové kružnici v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "tloušťka zubu věnce na hlavové kružnici v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "korekce kola 1 nad mezí podřezání, x1 − x1min"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "korekce satelitu nad mezí podřezání, xS − xSmin"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "rezerva proti interferenci v záběru S–2 (menší z evolventní a trochoidní)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová kružnice věnce nad jeho základní kružnicí, (da2 − db2)/(2·mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "provozní úhel záběru αtw v záběru 1–S [°]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "provozní úhel záběru αtw v záběru S–2 [°]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová vůle v záběru 1–S (menší z obou kol) v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová vůle v záběru S–2 (menší z obou kol) v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "začátek záběru kola 1 nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "začátek záběru satelitu s kolem 1 nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "začátek záběru satelitu s věncem nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "kontrola"),
    // load_fields.cpp: the load inputs, captions and messages.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Šířka ozubení b [mm]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Šířka ozubení musí být větší než nula a nejvýše 10000 mm"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Poměrná šířka ozubení b/d1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Poměrná šířka ozubení b/d1 musí být větší než nula a nejvýše 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel vnějších dynamických sil KA"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel vnějších dynamických sil KA musí být v rozmezí od 1 do 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel rozdělení zatížení mezi satelity Kγ (0: podle k)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Součinitel Kγ musí být 0 (podle počtu satelitů) nebo v rozmezí od 1 do 3"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Dynamický součinitel KV"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Dynamický součinitel KV musí být v rozmezí od 1 do 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel nerovnoměrnosti po šířce KHβ"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel KHβ musí být v rozmezí od 1 do 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel podílu zatížení zubů KHα = KFα"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Součinitel KHα musí být v rozmezí od 1 do 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Požadovaná životnost [h]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Požadovaná životnost musí být větší než nula a nejvýše 1000000 h"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální bezpečnost v dotyku SHmin"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální bezpečnost v dotyku SHmin musí být v rozmezí od 0.5 do 5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální bezpečnost v ohybu SFmin"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Minimální bezpečnost v ohybu SFmin musí být v rozmezí od 0.5 do 5"),
    // load_fields.h: what the rating takes from the calculator.
    QT_TRANSLATE_NOOP(
        "planetovka::CoreTexts",
        "Moment centrálního kola T1 je nulový: zadej v kalkulátoru výkon nebo moment, jinak sady nelze hodnotit"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "Zatížení se hodnotí jen pro převod s jedním blokovaným členem (režim 1 až 6)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Hodnotí se T1 = %1 N·m (%2), n1 − nU = %3 ot/min"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "reakční moment drženého kola 1"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "moment centrálního kola 1"),
    // materials.cpp: the materials of the gears.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "16MnCr5 cementovaná a kalená"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "18CrNiMo7-6 cementovaná a kalená"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "31CrMoV9 nitridovaná"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "42CrMo4 zušlechtěná a nitridovaná"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "42CrMo4 zušlechtěná 300 HV"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "34CrNiMo6 zušlechtěná 330 HV"),
    // check_texts.h: the sentences of a row's tooltip.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Nevyhovuje:"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "%1: %2, mez ≤ %3, přebývá %4 – %5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "%1: %2, mez %3, chybí %4 – %5"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "%1: %2, mez %3 – %4"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts",
                      "SH, SF: – – sadu nelze hodnotit (nekonečná nebo neurčená hodnota napětí)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "nejmenší bezpečnost v dotyku (pitting) ze čtyř boků"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "nejmenší bezpečnost v ohybu paty zubu ze tří kol"),
    // design_file.h: a design file's calculator part and chosen set.
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Neznámý režim výpočtu (verze %1)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Údaje o režimu výpočtu si odporují"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Počty zubů kalkulátoru jsou mimo možný rozsah"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Zadaný převodový poměr je mimo možný rozsah"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Hodnoty výkonů, otáček a momentů musí být nezáporná čísla"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Blokovaný člen nemůže mít výkon ani otáčky"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Hodnoty výkonů, otáček a momentů nepopisují pracující soukolí"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výkon, otáčky a moment členu %1 si neodpovídají (P = T·n·π/30000)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Vybrané řešení v souboru není platnou sadou pro zadané parametry"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Materiál kola v souboru není žádným z materiálů programu"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Šířka ozubení v souboru není zadána v mm ani jako b/d1"),
    // list_columns.cpp
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", " mezera"),
};

}  // namespace

// Looks a Czech text up in the installed translators, using the whole text as its key. The match
// is exact, so blanks and punctuation count: "  Info !" begins with two spaces, and the same words
// with one space would be another key. A text that has no translation, or that is missing from the
// table, isn't an error: it comes back in Czech, so a forgotten entry shows up as an untranslated
// text and not as a failure. The language is the one in force at the call; a QString obtained
// earlier doesn't change when a translator is installed later, and has to be asked for again.
QString CoreText(std::string_view czech)
{
    // The copy is there for the terminating zero. A string_view carries a pointer and a length and
    // may show a part of a longer string, while translate takes a C string and reads on until it
    // meets a zero. Passing czech.data() directly could run past the end of the view: a view of
    // the first 6 bytes of "hrot 1, hrot S" would be looked up as the whole 14 bytes and match no
    // entry. The local string also outlives the call that reads its c_str(), and isn't needed
    // afterwards, as the result is a QString of its own.
    const std::string text(czech);
    // The context has to be equal to the literal "planetovka::CoreTexts" written in every table
    // entry, since the catalogue files the texts under that literal; with a different one each
    // lookup would miss and the texts would stay Czech. No disambiguation is passed, and the
    // entries have none, so one Czech text has one translation wherever it is used. Without a
    // match Qt converts the bytes it was given from UTF-8, which the accented letters and signs
    // such as "≥" rely on. Place markers stay as they are: "Neznámý režim výpočtu (verze %1)"
    // returns with its %1, for the caller to fill in after the translation, which may move the
    // markers about.
    return QCoreApplication::translate(kCoreTextsContext, text.c_str());
}

// The same lookup for code that works with std::string: the C string becomes a view, CoreText
// translates it, and toStdString encodes the result as UTF-8 again. The pointer must not be null
// and must end with a zero, because building the view measures the string's length. The returned
// string belongs to the caller, so it stays valid whatever happens to the argument or the
// translators later. Its size counts bytes, not letters: "podřez 1" has 8 letters but 9 bytes, as
// "ř" takes two, so a width or a column counted from size() would come out too large.
std::string CoreTextUtf8(const char* czech) { return CoreText(czech).toStdString(); }

// Gives the source texts in the table's order, in Czech and untranslated; a caller that wants one
// in the program's language passes it through CoreText. The span takes its length from the array,
// so an entry added to or removed from the table needs no count changed here. Nothing is copied:
// the span points at the constant array and its string literals, which both last as long as the
// program, so it may be kept and read from several threads without a lock. The array itself has
// internal linkage, which makes this function the way for other source files to reach it.
std::span<const char* const> CoreTexts() { return kTable; }

}  // namespace planetovka
