#include "core_texts.h"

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
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez tloušťky zubu na hlavě musí být v rozmezí od 0 do 1 (v násobcích mn)"),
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
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Mez začátku záběru nad tvarovou kružnicí musí být v rozmezí od -1 do 1 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy nástroje haP0/mn ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy nástroje musí být v rozmezí od 0.5 do 2 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Poloměr zaoblení hlavy nástroje ρaP0/mn ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy věnce ha2* (0: zkrácení hlavy) ="),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "Výška hlavy věnce musí být v rozmezí od 0 do 1.5 (0: hlava podle zkrácení hlavy)"),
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
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "rezerva proti interferenci v záběru S–2 (menší z evolventní a trochoidní)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová kružnice věnce nad jeho základní kružnicí, (da2 − db2)/(2·mn)"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "provozní úhel záběru αtw v záběru 1–S [°]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "provozní úhel záběru αtw v záběru S–2 [°]"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová vůle v záběru 1–S (menší z obou kol) v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "hlavová vůle v záběru S–2 (menší z obou kol) v násobcích mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "začátek záběru kola 1 nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "začátek záběru satelitu s kolem 1 nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "začátek záběru satelitu s věncem nad tvarovou kružnicí, (gNf − gFf)/mn"),
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", "kontrola"),
    // list_columns.cpp
    QT_TRANSLATE_NOOP("planetovka::CoreTexts", " mezera"),
};

}  // namespace

QString CoreText(std::string_view czech)
{
    const std::string text(czech);
    return QCoreApplication::translate(kCoreTextsContext, text.c_str());
}

std::span<const char* const> CoreTexts() { return kTable; }

}  // namespace planetovka
