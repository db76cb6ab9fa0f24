<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>planetovka::CoreTexts</name>
    <message>
        <source>Chyba číselného formátu, opakuj zadání</source>
        <translation>Invalid number format, enter the value again</translation>
    </message>
    <message>
        <source>  Chyba !</source>
        <translation>  Error !</translation>
    </message>
    <message>
        <source>  Info !</source>
        <translation>  Info !</translation>
    </message>
    <message>
        <source>( 0,5 ... 1)</source>
        <translation>( 0.5 ... 1)</translation>
    </message>
    <message>
        <source>( 0 ... 0,5)</source>
        <translation>( 0 ... 0.5)</translation>
    </message>
    <message>
        <source>Počet satelitů musí být nejméně dva</source>
        <translation>The number of planets must be at least two</translation>
    </message>
    <message>
        <source>Minimální počet zubů pro centrální kolo je 5</source>
        <translation>The least number of teeth of the sun gear is 5</translation>
    </message>
    <message>
        <source>Maximální počet zubů pro centrální kolo je 200</source>
        <translation>The greatest number of teeth of the sun gear is 200</translation>
    </message>
    <message>
        <source>Minimální počet zubů pro satelit je 5</source>
        <translation>The least number of teeth of a planet is 5</translation>
    </message>
    <message>
        <source>Maximální počet zubů pro satelit je 200</source>
        <translation>The greatest number of teeth of a planet is 200</translation>
    </message>
    <message>
        <source>Maximální počet zubů pro korunové kolo je 2000</source>
        <translation>The greatest number of teeth of the ring gear is 2000</translation>
    </message>
    <message>
        <source>Přípustná odchylka celkového převodu je v rozsahu od 0 do 20 %</source>
        <translation>The admissible deviation of the overall ratio lies between 0 and 20 %</translation>
    </message>
    <message>
        <source>Normálný modul musí být větší než nula</source>
        <translation>The normal module must be greater than zero</translation>
    </message>
    <message>
        <source>Normálný úhel profilu musí být v rozmezí od 0 do 40°</source>
        <translation>The normal pressure angle must lie between 0 and 40°</translation>
    </message>
    <message>
        <source>Úhel sklonu zubů musí být v rozmezí od 0 do 50°</source>
        <translation>The helix angle must lie between 0 and 50°</translation>
    </message>
    <message>
        <source>Jednotková výška hlavy zubu satelitu musí být v rozmezí od 0 do 3</source>
        <translation>The addendum coefficient of the planet must lie between 0 and 3</translation>
    </message>
    <message>
        <source>Výpočetní krok dělení korekcí x1 a xS nesmí být záporný</source>
        <translation>The step of the profile shift coefficients x1 and xS must not be negative</translation>
    </message>
    <message>
        <source>Minimální jednotková korekce centrálního kola je -1.5</source>
        <translation>The least profile shift coefficient of the sun gear is -1.5</translation>
    </message>
    <message>
        <source>Maximální jednotková korekce centrálního kola 3</source>
        <translation>The greatest profile shift coefficient of the sun gear is 3</translation>
    </message>
    <message>
        <source>Minimální jednotková korekce satelitu je -1.5</source>
        <translation>The least profile shift coefficient of a planet is -1.5</translation>
    </message>
    <message>
        <source>Maximální jednotková korekce satelitu je 3</source>
        <translation>The greatest profile shift coefficient of a planet is 3</translation>
    </message>
    <message>
        <source>Minimální jednotková korekce korunového kola je -10</source>
        <translation>The least profile shift coefficient of the ring gear is -10</translation>
    </message>
    <message>
        <source>Maximální jednotková korekce korunového kola je 5</source>
        <translation>The greatest profile shift coefficient of the ring gear is 5</translation>
    </message>
    <message>
        <source>Součinitel záběru εα1S ≥</source>
        <translation>Contact ratio εα1S ≥</translation>
    </message>
    <message>
        <source>Mez součinitele záběru εα1S musí být v rozmezí od 0 do 3</source>
        <translation>The limit of the contact ratio εα1S must lie between 0 and 3</translation>
    </message>
    <message>
        <source>Součinitel záběru εαS2 ≥</source>
        <translation>Contact ratio εαS2 ≥</translation>
    </message>
    <message>
        <source>Mez součinitele záběru εαS2 musí být v rozmezí od 0 do 3</source>
        <translation>The limit of the contact ratio εαS2 must lie between 0 and 3</translation>
    </message>
    <message>
        <source>Tloušťka zubu na hlavě sa/mn ≥</source>
        <translation>Tooth thickness at the tip sa/mn ≥</translation>
    </message>
    <message>
        <source>Mez tloušťky zubu na hlavě musí být v rozmezí od 0 do 1 (v násobcích mn)</source>
        <translation>The limit of the tooth thickness at the tip must lie between 0 and 1 (in units of mn)</translation>
    </message>
    <message>
        <source>Korekce nad mezí podřezání x − xmin ≥</source>
        <translation>Profile shift above the undercut limit x − xmin ≥</translation>
    </message>
    <message>
        <source>Mez korekce nad mezí podřezání musí být v rozmezí od -1 do 1</source>
        <translation>The limit of the profile shift above the undercut limit must lie between -1 and 1</translation>
    </message>
    <message>
        <source>Rezerva proti interferenci S-2 ≥</source>
        <translation>Margin against interference S-2 ≥</translation>
    </message>
    <message>
        <source>Mez rezervy proti interferenci musí být v rozmezí od -1 do 1</source>
        <translation>The limit of the margin against interference must lie between -1 and 1</translation>
    </message>
    <message>
        <source>hrot 1</source>
        <translation>tip 1</translation>
    </message>
    <message>
        <source>hrot S</source>
        <translation>tip S</translation>
    </message>
    <message>
        <source>hrot 2</source>
        <translation>tip 2</translation>
    </message>
    <message>
        <source>podřez 1</source>
        <translation>undercut 1</translation>
    </message>
    <message>
        <source>podřez S</source>
        <translation>undercut S</translation>
    </message>
    <message>
        <source>hlava 2</source>
        <translation>tip circle 2</translation>
    </message>
    <message>
        <source>tloušťka zubu kola 1 na hlavové kružnici v násobcích mn</source>
        <translation>tooth thickness of gear 1 at the tip circle in units of mn</translation>
    </message>
    <message>
        <source>tloušťka zubu satelitu na hlavové kružnici v násobcích mn</source>
        <translation>tooth thickness of a planet at the tip circle in units of mn</translation>
    </message>
    <message>
        <source>tloušťka zubu věnce na hlavové kružnici v násobcích mn</source>
        <translation>tooth thickness of the ring gear at the tip circle in units of mn</translation>
    </message>
    <message>
        <source>korekce kola 1 nad mezí podřezání, x1 − x1min</source>
        <translation>profile shift of gear 1 above the undercut limit, x1 − x1min</translation>
    </message>
    <message>
        <source>korekce satelitu nad mezí podřezání, xS − xSmin</source>
        <translation>profile shift of a planet above the undercut limit, xS − xSmin</translation>
    </message>
    <message>
        <source>rezerva proti interferenci v záběru S–2 (menší z evolventní a trochoidní)</source>
        <translation>margin against interference in the mesh S–2 (the lesser of the involute and the trochoid margin)</translation>
    </message>
    <message>
        <source>hlavová kružnice věnce nad jeho základní kružnicí, (da2 − db2)/(2·mn)</source>
        <translation>tip circle of the ring gear above its base circle, (da2 − db2)/(2·mn)</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source> mezera</source>
        <translation> gap</translation>
    </message>
    <message>
        <source>Provozní úhel záběru αtw [°] ≥</source>
        <translation>Working pressure angle αtw [°] ≥</translation>
    </message>
    <message>
        <source>Dolní mez provozního úhlu záběru musí být v rozmezí od 0 do 45°</source>
        <translation>The lower limit of the working pressure angle must lie between 0 and 45°</translation>
    </message>
    <message>
        <source>Provozní úhel záběru αtw [°] ≤ (90: bez meze)</source>
        <translation>Working pressure angle αtw [°] ≤ (90: no limit)</translation>
    </message>
    <message>
        <source>Horní mez provozního úhlu záběru musí být v rozmezí od 0 do 90°</source>
        <translation>The upper limit of the working pressure angle must lie between 0 and 90°</translation>
    </message>
    <message>
        <source>Hlavová vůle c/mn ≥</source>
        <translation>Tip clearance c/mn ≥</translation>
    </message>
    <message>
        <source>Mez hlavové vůle musí být v rozmezí od -1 do 1 (v násobcích mn)</source>
        <translation>The limit of the tip clearance must lie between -1 and 1 (in units of mn)</translation>
    </message>
    <message>
        <source>Začátek záběru nad tvarovou kružnicí (gNf − gFf)/mn ≥</source>
        <translation>Start of the active profile above the form circle (gNf − gFf)/mn ≥</translation>
    </message>
    <message>
        <source>Mez začátku záběru nad tvarovou kružnicí musí být v rozmezí od -1 do 1 (v násobcích mn)</source>
        <translation>The limit of the start of the active profile above the form circle must lie between -1 and 1 (in units of mn)</translation>
    </message>
    <message>
        <source>Výška hlavy nástroje haP0/mn =</source>
        <translation>Tool addendum haP0/mn =</translation>
    </message>
    <message>
        <source>Výška hlavy nástroje musí být v rozmezí od 0.5 do 2 (v násobcích mn)</source>
        <translation>The tool addendum must lie between 0.5 and 2 (in units of mn)</translation>
    </message>
    <message>
        <source>Poloměr zaoblení hlavy nástroje ρaP0/mn =</source>
        <translation>Tool tip radius ρaP0/mn =</translation>
    </message>
    <message>
        <source>Poloměr zaoblení hlavy nástroje musí být v rozmezí od 0 do 0.5 (v násobcích mn)</source>
        <translation>The tool tip radius must lie between 0 and 0.5 (in units of mn)</translation>
    </message>
    <message>
        <source>Výška hlavy věnce ha2* (0: zkrácení hlavy) =</source>
        <translation>Addendum of the ring gear ha2* (0: by the tip shortening) =</translation>
    </message>
    <message>
        <source>Výška hlavy věnce musí být v rozmezí od 0 do 1.5 (0: hlava podle zkrácení hlavy)</source>
        <translation>The addendum of the ring gear must lie between 0 and 1.5 (0: its tip by the tip shortening)</translation>
    </message>
    <message>
        <source>vůle 1S</source>
        <translation>clearance 1S</translation>
    </message>
    <message>
        <source>vůle S2</source>
        <translation>clearance S2</translation>
    </message>
    <message>
        <source>tvar 1</source>
        <translation>form 1</translation>
    </message>
    <message>
        <source>tvar S1</source>
        <translation>form S1</translation>
    </message>
    <message>
        <source>tvar S2</source>
        <translation>form S2</translation>
    </message>
    <message>
        <source>součinitel záběru profilu v záběru 1–S na použitelné evolventě</source>
        <translation>transverse contact ratio of the mesh 1–S on the usable involute</translation>
    </message>
    <message>
        <source>součinitel záběru profilu v záběru S–2 na použitelné evolventě</source>
        <translation>transverse contact ratio of the mesh S–2 on the usable involute</translation>
    </message>
    <message>
        <source>provozní úhel záběru αtw v záběru 1–S [°]</source>
        <translation>working pressure angle αtw of the mesh 1–S [°]</translation>
    </message>
    <message>
        <source>provozní úhel záběru αtw v záběru S–2 [°]</source>
        <translation>working pressure angle αtw of the mesh S–2 [°]</translation>
    </message>
    <message>
        <source>hlavová vůle v záběru 1–S (menší z obou kol) v násobcích mn</source>
        <translation>tip clearance in the mesh 1–S (the lesser of the two gears) in units of mn</translation>
    </message>
    <message>
        <source>hlavová vůle v záběru S–2 (menší z obou kol) v násobcích mn</source>
        <translation>tip clearance in the mesh S–2 (the lesser of the two gears) in units of mn</translation>
    </message>
    <message>
        <source>začátek záběru kola 1 nad tvarovou kružnicí, (gNf − gFf)/mn</source>
        <translation>start of the active profile of gear 1 above its form circle, (gNf − gFf)/mn</translation>
    </message>
    <message>
        <source>začátek záběru satelitu s kolem 1 nad tvarovou kružnicí, (gNf − gFf)/mn</source>
        <translation>start of the active profile of a planet meshing with gear 1 above its form circle, (gNf − gFf)/mn</translation>
    </message>
    <message>
        <source>začátek záběru satelitu s věncem nad tvarovou kružnicí, (gNf − gFf)/mn</source>
        <translation>start of the active profile of a planet meshing with the ring gear above its form circle, (gNf − gFf)/mn</translation>
    </message>
    <message>
        <source>Šířka ozubení b [mm]</source>
        <translation>Face width b [mm]</translation>
    </message>
    <message>
        <source>Šířka ozubení musí být větší než nula a nejvýše 10000 mm</source>
        <translation>The face width must be greater than zero and at most 10000 mm</translation>
    </message>
    <message>
        <source>Poměrná šířka ozubení b/d1</source>
        <translation>Face width ratio b/d1</translation>
    </message>
    <message>
        <source>Poměrná šířka ozubení b/d1 musí být větší než nula a nejvýše 5</source>
        <translation>The face width ratio b/d1 must be greater than zero and at most 5</translation>
    </message>
    <message>
        <source>Součinitel vnějších dynamických sil KA</source>
        <translation>Application factor KA</translation>
    </message>
    <message>
        <source>Součinitel vnějších dynamických sil KA musí být v rozmezí od 1 do 5</source>
        <translation>The application factor KA must lie between 1 and 5</translation>
    </message>
    <message>
        <source>Součinitel rozdělení zatížení mezi satelity Kγ (0: podle k)</source>
        <translation>Load sharing factor of the planets Kγ (0: by k)</translation>
    </message>
    <message>
        <source>Součinitel Kγ musí být 0 (podle počtu satelitů) nebo v rozmezí od 1 do 3</source>
        <translation>The factor Kγ must be 0 (by the number of planets) or lie between 1 and 3</translation>
    </message>
    <message>
        <source>Dynamický součinitel KV</source>
        <translation>Dynamic factor KV</translation>
    </message>
    <message>
        <source>Dynamický součinitel KV musí být v rozmezí od 1 do 5</source>
        <translation>The dynamic factor KV must lie between 1 and 5</translation>
    </message>
    <message>
        <source>Součinitel nerovnoměrnosti po šířce KHβ</source>
        <translation>Face load factor KHβ</translation>
    </message>
    <message>
        <source>Součinitel KHβ musí být v rozmezí od 1 do 5</source>
        <translation>The factor KHβ must lie between 1 and 5</translation>
    </message>
    <message>
        <source>Součinitel podílu zatížení zubů KHα = KFα</source>
        <translation>Transverse load factor KHα = KFα</translation>
    </message>
    <message>
        <source>Součinitel KHα musí být v rozmezí od 1 do 5</source>
        <translation>The factor KHα must lie between 1 and 5</translation>
    </message>
    <message>
        <source>Požadovaná životnost [h]</source>
        <translation>Required life [h]</translation>
    </message>
    <message>
        <source>Požadovaná životnost musí být větší než nula a nejvýše 1000000 h</source>
        <translation>The required life must be greater than zero and at most 1000000 h</translation>
    </message>
    <message>
        <source>Minimální bezpečnost v dotyku SHmin</source>
        <translation>Minimum safety factor for pitting SHmin</translation>
    </message>
    <message>
        <source>Minimální bezpečnost v dotyku SHmin musí být v rozmezí od 0.5 do 5</source>
        <translation>The minimum safety factor for pitting SHmin must lie between 0.5 and 5</translation>
    </message>
    <message>
        <source>Minimální bezpečnost v ohybu SFmin</source>
        <translation>Minimum safety factor for bending SFmin</translation>
    </message>
    <message>
        <source>Minimální bezpečnost v ohybu SFmin musí být v rozmezí od 0.5 do 5</source>
        <translation>The minimum safety factor for bending SFmin must lie between 0.5 and 5</translation>
    </message>
    <message>
        <source>Moment centrálního kola T1 je nulový: zadej v kalkulátoru výkon nebo moment, jinak sady nelze hodnotit</source>
        <translation>The torque T1 of the sun gear is zero: enter a power or a torque in the calculator, otherwise the sets cannot be rated</translation>
    </message>
    <message>
        <source>Zatížení se hodnotí jen pro převod s jedním blokovaným členem (režim 1 až 6)</source>
        <translation>The load is rated only for a ratio with one member held (modes 1 to 6)</translation>
    </message>
    <message>
        <source>Hodnotí se T1 = %1 N·m (%2), n1 − nU = %3 ot/min</source>
        <translation>Rated at T1 = %1 N·m (%2), n1 − nU = %3 rpm</translation>
    </message>
    <message>
        <source>reakční moment drženého kola 1</source>
        <translation>reaction torque of the held gear 1</translation>
    </message>
    <message>
        <source>moment centrálního kola 1</source>
        <translation>torque of the sun gear 1</translation>
    </message>
    <message>
        <source>16MnCr5 cementovaná a kalená</source>
        <translation>16MnCr5 case-carburized and hardened</translation>
    </message>
    <message>
        <source>18CrNiMo7-6 cementovaná a kalená</source>
        <translation>18CrNiMo7-6 case-carburized and hardened</translation>
    </message>
    <message>
        <source>31CrMoV9 nitridovaná</source>
        <translation>31CrMoV9 nitrided</translation>
    </message>
    <message>
        <source>42CrMo4 zušlechtěná a nitridovaná</source>
        <translation>42CrMo4 quenched and tempered, nitrided</translation>
    </message>
    <message>
        <source>42CrMo4 zušlechtěná 300 HV</source>
        <translation>42CrMo4 quenched and tempered 300 HV</translation>
    </message>
    <message>
        <source>34CrNiMo6 zušlechtěná 330 HV</source>
        <translation>34CrNiMo6 quenched and tempered 330 HV</translation>
    </message>
    <message>
        <source>Nevyhovuje:</source>
        <translation>Fails:</translation>
    </message>
    <message>
        <source>%1: %2, mez ≤ %3, přebývá %4 – %5</source>
        <translation>%1: %2, limit ≤ %3, above it by %4 – %5</translation>
    </message>
    <message>
        <source>%1: %2, mez %3, chybí %4 – %5</source>
        <translation>%1: %2, limit %3, short by %4 – %5</translation>
    </message>
    <message>
        <source>%1: %2, mez %3 – %4</source>
        <translation>%1: %2, limit %3 – %4</translation>
    </message>
    <message>
        <source>SH, SF: – – sadu nelze hodnotit (nekonečná nebo neurčená hodnota napětí)</source>
        <translation>SH, SF: – – the set cannot be rated (an infinite or undefined stress)</translation>
    </message>
    <message>
        <source>nejmenší bezpečnost v dotyku (pitting) ze čtyř boků</source>
        <translation>least safety factor for pitting of the four flanks</translation>
    </message>
    <message>
        <source>nejmenší bezpečnost v ohybu paty zubu ze tří kol</source>
        <translation>least safety factor for tooth root bending of the three gears</translation>
    </message>
    <message>
        <source>Neznámý režim výpočtu (verze %1)</source>
        <translation>Unknown calculation mode (variant %1)</translation>
    </message>
    <message>
        <source>Údaje o režimu výpočtu si odporují</source>
        <translation>The data of the calculation mode contradict each other</translation>
    </message>
    <message>
        <source>Počty zubů kalkulátoru jsou mimo možný rozsah</source>
        <translation>The calculator&apos;s tooth numbers are outside the possible range</translation>
    </message>
    <message>
        <source>Zadaný převodový poměr je mimo možný rozsah</source>
        <translation>The ratio entered is outside the possible range</translation>
    </message>
    <message>
        <source>Hodnoty výkonů, otáček a momentů musí být nezáporná čísla</source>
        <translation>The powers, speeds and torques must be non-negative numbers</translation>
    </message>
    <message>
        <source>Blokovaný člen nemůže mít výkon ani otáčky</source>
        <translation>The held member can have neither power nor speed</translation>
    </message>
    <message>
        <source>Hodnoty výkonů, otáček a momentů nepopisují pracující soukolí</source>
        <translation>The powers, speeds and torques do not describe a working gear set</translation>
    </message>
    <message>
        <source>Výkon, otáčky a moment členu %1 si neodpovídají (P = T·n·π/30000)</source>
        <translation>The power, speed and torque of member %1 do not agree (P = T·n·π/30000)</translation>
    </message>
    <message>
        <source>Vybrané řešení v souboru není platnou sadou pro zadané parametry</source>
        <translation>The chosen solution in the file is no valid set for the parameters given</translation>
    </message>
    <message>
        <source>Materiál kola v souboru není žádným z materiálů programu</source>
        <translation>A gear&apos;s material in the file is none of the program&apos;s materials</translation>
    </message>
    <message>
        <source>Šířka ozubení v souboru není zadána v mm ani jako b/d1</source>
        <translation>The face width in the file is given neither in mm nor as b/d1</translation>
    </message>
</context>
<context>
    <name>planetovka::DataSheet</name>
    <message>
        <source>centrální kolo 1 blokováno</source>
        <translation>sun gear 1 held</translation>
    </message>
    <message>
        <source>věnec 2 blokován</source>
        <translation>ring gear 2 held</translation>
    </message>
    <message>
        <source>unášeč U blokován</source>
        <translation>carrier U held</translation>
    </message>
    <message>
        <source>verze %1: %2, vstup momentu %3, výstup %4</source>
        <translation>variant %1: %2, torque input %3, output %4</translation>
    </message>
    <message>
        <source>verze %1: diferenciál</source>
        <translation>variant %1: differential</translation>
    </message>
    <message>
        <source>Jednoduchá planetovka – list vybraného řešení</source>
        <translation>Simple planetary gear set – data sheet of the chosen solution</translation>
    </message>
    <message>
        <source>Cíl</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Převod u = %1 (zadaný %2), %3</source>
        <translation>Ratio u = %1 (entered %2), %3</translation>
    </message>
    <message>
        <source>Výkon, otáčky a moment členů</source>
        <translation>Power, speed and torque of the members</translation>
    </message>
    <message>
        <source>člen</source>
        <translation>member</translation>
    </message>
    <message>
        <source>n [ot/min]</source>
        <translation>n [rpm]</translation>
    </message>
    <message>
        <source>krok x</source>
        <translation>step x</translation>
    </message>
    <message>
        <source>Parametry návrhu</source>
        <translation>Design parameters</translation>
    </message>
    <message>
        <source>Není vybráno žádné řešení.</source>
        <translation>No solution is chosen.</translation>
    </message>
    <message>
        <source>Náčrt v měřítku %1</source>
        <translation>Sketch to scale %1</translation>
    </message>
    <message>
        <source>PDF nelze uložit do souboru „%1“ (%2).</source>
        <translation>The PDF cannot be saved to the file “%1” (%2).</translation>
    </message>
    <message>
        <source>Planetovka – list vybraného řešení</source>
        <translation>Planetovka – data sheet of the chosen solution</translation>
    </message>
    <message>
        <source>Exportovat PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>planetovka::DesignFiles</name>
    <message>
        <source>Uložit návrh…</source>
        <translation>Save design…</translation>
    </message>
    <message>
        <source>Otevřít návrh…</source>
        <translation>Open design…</translation>
    </message>
    <message>
        <source>Nedávné návrhy</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>Tisk…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Exportovat PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>(žádné)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Uložit návrh</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Otevřít návrh</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Návrhy planetovky (*.%1)</source>
        <translation>Planetovka designs (*.%1)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Vybrané řešení neodpovídá změněným parametrům návrhu; návrh se uloží bez něj.</source>
        <translation>The chosen solution does not fit the changed design parameters; the design is saved without it.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit: %1.</source>
        <translation>The design cannot be saved: %1.</translation>
    </message>
    <message>
        <source>Návrh nelze otevřít, dokud běží výpočet nebo ukládání seznamu. Výpočet zastaví „Vymazat“.</source>
        <translation>A design cannot be opened while a search or a save of the list runs. “Clear” stops the search.</translation>
    </message>
    <message>
        <source>V souboru chybí oddíl „%1“.</source>
        <translation>The file lacks the section “%1”.</translation>
    </message>
    <message>
        <source>Hodnota „%1“ v souboru není číslo.</source>
        <translation>The value “%1” in the file is not a number.</translation>
    </message>
    <message>
        <source>Hodnota „%1“ v souboru není celé číslo.</source>
        <translation>The value “%1” in the file is not a whole number.</translation>
    </message>
    <message>
        <source>Hodnota „%1“ v souboru není true ani false.</source>
        <translation>The value “%1” in the file is neither true nor false.</translation>
    </message>
    <message>
        <source>V souboru chybí hodnota „%1“.</source>
        <translation>The file lacks the value “%1”.</translation>
    </message>
    <message>
        <source>Návrh nelze otevřít: %1</source>
        <translation>The design cannot be opened: %1</translation>
    </message>
    <message>
        <source>soubor je příliš velký na návrh.</source>
        <translation>the file is too large for a design.</translation>
    </message>
    <message>
        <source>soubor je poškozený nebo neúplný (chyba na znaku %1).</source>
        <translation>the file is damaged or incomplete (error at character %1).</translation>
    </message>
    <message>
        <source>soubor není návrh planetovky.</source>
        <translation>the file is not a planetovka design.</translation>
    </message>
    <message>
        <source>soubor neudává platnou verzi formátu.</source>
        <translation>the file gives no valid format version.</translation>
    </message>
    <message>
        <source>soubor je z novější verze programu (formát %1, tento program čte formát %2).</source>
        <translation>the file is from a newer version of the program (format %1, this program reads format %2).</translation>
    </message>
    <message>
        <source>soubor „%1“ neexistuje.</source>
        <translation>the file “%1” does not exist.</translation>
    </message>
    <message>
        <source>soubor „%1“ nelze číst (%2).</source>
        <translation>the file “%1” cannot be read (%2).</translation>
    </message>
    <message>
        <source>„%1“ je složka.</source>
        <translation>“%1” is a folder.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit: složka „%1“ neexistuje.</source>
        <translation>The design cannot be saved: the folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit: „%1“ je složka.</source>
        <translation>The design cannot be saved: “%1” is a folder.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit: do složky „%1“ nelze zapisovat.</source>
        <translation>The design cannot be saved: the folder “%1” is not writable.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit: na disku není dost místa. Soubor „%1“ nebyl zapsán.</source>
        <translation>The design cannot be saved: there is not enough space on the disk. The file “%1” was not written.</translation>
    </message>
    <message>
        <source>Návrh nelze uložit do souboru „%1“ (chyba systému %2).</source>
        <translation>The design cannot be saved to the file “%1” (system error %2).</translation>
    </message>
    <message>
        <source>navrh.%1</source>
        <translation>design.%1</translation>
    </message>
    <message>
        <source>Hodnota „%1“ v souboru není text.</source>
        <translation>The value “%1” in the file is not a text.</translation>
    </message>
    <message>
        <source>Hodnota „load.widthMode“ v souboru není „mm“ ani „b/d1“.</source>
        <translation>The value “load.widthMode” in the file is neither “mm” nor “b/d1”.</translation>
    </message>
</context>
<context>
    <name>planetovka::DetailsDialog</name>
    <message>
        <source>počet zubů z</source>
        <translation>number of teeth z</translation>
    </message>
    <message>
        <source>korekce x</source>
        <translation>profile shift coefficient x</translation>
    </message>
    <message>
        <source>roztečný průměr d [mm]</source>
        <translation>reference diameter d [mm]</translation>
    </message>
    <message>
        <source>základní průměr db [mm]</source>
        <translation>base diameter db [mm]</translation>
    </message>
    <message>
        <source>valivý průměr dw [mm]</source>
        <translation>working pitch diameter dw [mm]</translation>
    </message>
    <message>
        <source>hlavový průměr da [mm]</source>
        <translation>tip diameter da [mm]</translation>
    </message>
    <message>
        <source>patní průměr df [mm]</source>
        <translation>root diameter df [mm]</translation>
    </message>
    <message>
        <source>průměr tvarové kružnice dFf [mm]</source>
        <translation>form circle diameter dFf [mm]</translation>
    </message>
    <message>
        <source>tloušťka zubu na hlavě san [mm]</source>
        <translation>tooth thickness at the tip san [mm]</translation>
    </message>
    <message>
        <source>provozní úhel záběru αtw [°]</source>
        <translation>working pressure angle αtw [°]</translation>
    </message>
    <message>
        <source>součinitel záběru profilu εα</source>
        <translation>transverse contact ratio εα</translation>
    </message>
    <message>
        <source>valivý průměr satelitu dwS [mm]</source>
        <translation>working pitch diameter of the planet dwS [mm]</translation>
    </message>
    <message>
        <source> až </source>
        <translation> to </translation>
    </message>
    <message>
        <source>evolventní</source>
        <translation>involute</translation>
    </message>
    <message>
        <source>evolventní interference: zS/z2 − (1 − tan αa2 / tan αtw)</source>
        <translation>involute interference: zS/z2 − (1 − tan αa2 / tan αtw)</translation>
    </message>
    <message>
        <source>trochoidní</source>
        <translation>trochoid</translation>
    </message>
    <message>
        <source>trochoidní interference: θ1·zS/z2 + inv αtw − inv αa2 − θ2 [rad]</source>
        <translation>trochoid interference: θ1·zS/z2 + inv αtw − inv αa2 − θ2 [rad]</translation>
    </message>
    <message>
        <source>obvodová síla na satelit Ft [N]</source>
        <translation>tangential force per planet Ft [N]</translation>
    </message>
    <message>
        <source>součinitel záběru kroku εβ</source>
        <translation>overlap ratio εβ</translation>
    </message>
    <message>
        <source>převodové číslo zubů u</source>
        <translation>gear ratio u</translation>
    </message>
    <message>
        <source>jmenovité napětí σH0 [N/mm²]</source>
        <translation>nominal contact stress σH0 [N/mm²]</translation>
    </message>
    <message>
        <source>napětí v dotyku σH [N/mm²]</source>
        <translation>contact stress σH [N/mm²]</translation>
    </message>
    <message>
        <source>počet cyklů NL (vůči unášeči)</source>
        <translation>load cycles NL (relative to the carrier)</translation>
    </message>
    <message>
        <source>přípustné napětí σHP [N/mm²]</source>
        <translation>permissible contact stress σHP [N/mm²]</translation>
    </message>
    <message>
        <source>bezpečnost SH</source>
        <translation>safety factor SH</translation>
    </message>
    <message>
        <source>YM (střídavý ohyb satelitu)</source>
        <translation>YM (alternating bending of the planet)</translation>
    </message>
    <message>
        <source>napětí v patě σF [N/mm²]</source>
        <translation>tooth root stress σF [N/mm²]</translation>
    </message>
    <message>
        <source>přípustné napětí σFP [N/mm²]</source>
        <translation>permissible bending stress σFP [N/mm²]</translation>
    </message>
    <message>
        <source>bezpečnost SF</source>
        <translation>safety factor SF</translation>
    </message>
    <message>
        <source>Podrobnosti vybraného řešení</source>
        <translation>Details of the chosen solution</translation>
    </message>
    <message>
        <source>Zatížení…</source>
        <translation>Load…</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Zavřít</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Únosnost se nehodnotí: </source>
        <translation>Load capacity not rated: </translation>
    </message>
    <message>
        <source>Únosnost: není vybráno žádné řešení.</source>
        <translation>Load capacity: no solution is chosen.</translation>
    </message>
    <message>
        <source>
Sadu nelze hodnotit: některá hodnota není konečná – nevyhovuje.</source>
        <translation>
The set cannot be rated: a value is not finite – fails.</translation>
    </message>
    <message>
        <source>nevyhovuje</source>
        <translation>fails</translation>
    </message>
    <message>
        <source>vyhovuje</source>
        <translation>passes</translation>
    </message>
    <message>
        <source>Únosnost v dotyku (ISO 6336-2)</source>
        <translation>Surface durability (ISO 6336-2)</translation>
    </message>
    <message>
        <source>kolo 1 v 1–S</source>
        <translation>gear 1 in 1–S</translation>
    </message>
    <message>
        <source>satelit v 1–S</source>
        <translation>planet in 1–S</translation>
    </message>
    <message>
        <source>satelit v S–2</source>
        <translation>planet in S–2</translation>
    </message>
    <message>
        <source>věnec 2 v S–2</source>
        <translation>ring gear 2 in S–2</translation>
    </message>
    <message>
        <source>Únosnost v ohybu (ISO 6336-3)</source>
        <translation>Tooth bending strength (ISO 6336-3)</translation>
    </message>
    <message>
        <source>kolo 1</source>
        <translation>gear 1</translation>
    </message>
    <message>
        <source>satelit S</source>
        <translation>planet S</translation>
    </message>
    <message>
        <source>věnec 2</source>
        <translation>ring gear 2</translation>
    </message>
    <message>
        <source>Není vybráno žádné řešení: vyberte řádek seznamu dvojklikem nebo klávesou Enter.</source>
        <translation>No solution is chosen: choose a row of the list with a double click or the Enter key.</translation>
    </message>
    <message>
        <source>Kola</source>
        <translation>Gears</translation>
    </message>
    <message>
        <source>Záběry</source>
        <translation>Meshes</translation>
    </message>
    <message>
        <source>záběr 1–S</source>
        <translation>mesh 1–S</translation>
    </message>
    <message>
        <source>záběr S–2</source>
        <translation>mesh S–2</translation>
    </message>
    <message>
        <source>Kontroly</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>kontrola</source>
        <translation>check</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>mez</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>výsledek</source>
        <translation>result</translation>
    </message>
    <message>
        <source>co se kontroluje</source>
        <translation>what is checked</translation>
    </message>
    <message>
        <source>Sada a kontroly</source>
        <translation>Set and checks</translation>
    </message>
    <message>
        <source>Únosnost</source>
        <translation>Load capacity</translation>
    </message>
    <message>
        <source>Únosnost podle ISO 6336, metoda B
T1 = %1 N·m, b = %2 mm, Lh = %3 h
KA = %4, Kγ = %5, KV = %6
KHβ = %7, KHα = %8</source>
        <translation>Load capacity by ISO 6336, method B
T1 = %1 N·m, b = %2 mm, Lh = %3 h
KA = %4, Kγ = %5, KV = %6
KHβ = %7, KHα = %8</translation>
    </message>
    <message>
        <source>
SH = %1 (min. %2) %3
SF = %4 (min. %5) %6
b min = %7 mm</source>
        <translation>
SH = %1 (min. %2) %3
SF = %4 (min. %5) %6
b min = %7 mm</translation>
    </message>
</context>
<context>
    <name>planetovka::LimitsDialog</name>
    <message>
        <source>Meze kontrol</source>
        <translation>Limits of the checks</translation>
    </message>
    <message>
        <source>Nástroj (základní profil) a hlava věnce:</source>
        <translation>Tool (basic rack profile) and the ring gear&apos;s tip:</translation>
    </message>
    <message>
        <source>Řešení vyhovuje, když každá hodnota dosahuje své meze.
Nástroj a hlava věnce mění samotné hodnoty kontrol.
Meze platí do konce běhu programu.</source>
        <translation>A solution passes when every value reaches its limit.
The tool and the ring gear&apos;s tip change the values of the checks themselves.
The limits hold until the program ends.</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>planetovka::LoadDialog</name>
    <message>
        <source>Materiál kola 1</source>
        <translation>Material of gear 1</translation>
    </message>
    <message>
        <source>Materiál satelitů</source>
        <translation>Material of the planets</translation>
    </message>
    <message>
        <source>Materiál korunového kola 2</source>
        <translation>Material of ring gear 2</translation>
    </message>
    <message>
        <source>Zatížení</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>platí</source>
        <translation>applies</translation>
    </message>
    <message>
        <source>Šířka ozubení je společná všem třem kolům. Zatížení platí do konce běhu programu.</source>
        <translation>The face width is common to all three gears. The load holds until the program ends.</translation>
    </message>
    <message>
        <source>Výchozí</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zatížení…</source>
        <translation>Load…</translation>
    </message>
</context>
<context>
    <name>planetovka::TForm1</name>
    <message>
        <source>Výkon P1 musí být menší</source>
        <translation>Power P1 must be smaller</translation>
    </message>
    <message>
        <source>Výkon P2 musí být menší</source>
        <translation>Power P2 must be smaller</translation>
    </message>
    <message>
        <source>Výkon Pu musí být menší</source>
        <translation>Power Pu must be smaller</translation>
    </message>
    <message>
        <source>Krouticí moment T1 musí být menší</source>
        <translation>Torque T1 must be smaller</translation>
    </message>
    <message>
        <source>Krouticí moment T2 musí být menší</source>
        <translation>Torque T2 must be smaller</translation>
    </message>
    <message>
        <source>Krouticí moment Tu musí být menší</source>
        <translation>Torque Tu must be smaller</translation>
    </message>
    <message>
        <source>Výkon musí být větší než nula</source>
        <translation>Power must be greater than zero</translation>
    </message>
    <message>
        <source>Otáčky musí být větší než nula</source>
        <translation>Speed must be greater than zero</translation>
    </message>
    <message>
        <source>Krouticí moment musí být větší než nula</source>
        <translation>Torque must be greater than zero</translation>
    </message>
    <message>
        <source>Zadaný převodový poměr je mimo možný rozsah</source>
        <translation>The ratio entered is outside the possible range</translation>
    </message>
    <message>
        <source>Smysl otáčení členů: v diferenciálu podle součtového členu (se znaménky n1 + i·n2 = (1 + i)·nU), s blokovaným unášečem se výstup otáčí proti vstupu.</source>
        <translation>Sense of rotation of the members: in the differential by the sum member (with signs n1 + i·n2 = (1 + i)·nU); with the carrier held the output turns against the input.</translation>
    </message>
    <message>
        <source>Transformace a dělení výkonu a momentu - jednoduchá planetovka (diferenciál)</source>
        <translation>Transformation and division of power and torque - simple planetary gear set (differential)</translation>
    </message>
    <message>
        <source>Blokováno</source>
        <translation>Held</translation>
    </message>
    <message>
        <source>Centrální kolo 1</source>
        <translation>Sun gear 1</translation>
    </message>
    <message>
        <source>Věnec 2</source>
        <translation>Ring gear 2</translation>
    </message>
    <message>
        <source>Unášeč U</source>
        <translation>Carrier U</translation>
    </message>
    <message>
        <source>Diferenciál</source>
        <translation>Differential</translation>
    </message>
    <message>
        <source>Vstup momentu</source>
        <translation>Torque input</translation>
    </message>
    <message>
        <source>Verze %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Převod  u</source>
        <translation>Ratio  u</translation>
    </message>
    <message>
        <source>Přípustný rozsah —</source>
        <translation>Admissible range —</translation>
    </message>
    <message>
        <source>[ot/min]</source>
        <translation>[rpm]</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Počty zubů</source>
        <translation>Tooth numbers</translation>
    </message>
    <message>
        <source>Zadaná hodnota vede k nesmyslnému výsledku, opakuj zadání</source>
        <translation>The value entered leads to a meaningless result, enter it again</translation>
    </message>
    <message>
        <source>V diferenciálu platí vztahy soukolí: momenty v pevném poměru T1 : T2 : TU = 1 : i : 1 + i, i = z2/z1 zadaných počtů zubů; otáčky podle součtového členu (1: n1 = (1 + i)·nU + i·n2, 2: i·n2 = (1 + i)·nU + n1, U: (1 + i)·nU = n1 + i·n2), takže výkon součtového členu je součtem výkonů obou dalších.</source>
        <translation>In the differential the relations of the gear set hold: the torques in the fixed ratio T1 : T2 : TU = 1 : i : 1 + i, i = z2/z1 of the tooth numbers given; the speeds by the sum member (1: n1 = (1 + i)·nU + i·n2, 2: i·n2 = (1 + i)·nU + n1, U: (1 + i)·nU = n1 + i·n2), so that the power of the sum member is the sum of the powers of the other two.</translation>
    </message>
    <message>
        <source> a </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Otáčky satelitu vůči unášeči %1</source>
        <translation>Speed of the planet relative to the carrier %1</translation>
    </message>
    <message>
        <source>(n1 + nU)·z1/zS (centrální kolo se otáčí proti unášeči)</source>
        <translation>(n1 + nU)·z1/zS (the sun gear turns against the carrier)</translation>
    </message>
    <message>
        <source>%1, zS = %2 převzaté sady zubů.</source>
        <translation>%1, zS = %2 of the tooth set taken over.</translation>
    </message>
    <message>
        <source> Sada zubů nebyla převzata z návrhu počtů zubů.</source>
        <translation> No tooth set was taken over from the tooth number design.</translation>
    </message>
    <message>
        <source>%1 se zS/z1 = (i − 1)/2, i = z2/z1 = %2.</source>
        <translation>%1 with zS/z1 = (i − 1)/2, i = z2/z1 = %2.</translation>
    </message>
    <message>
        <source>Otáčky satelitu vůči unášeči z otáček členů jako pro soukolí se zS = (z2 − z1)/2, z2/z1 z otáček.</source>
        <translation>Speed of the planet relative to the carrier from the members&apos; speeds as for a gear set with zS = (z2 − z1)/2, z2/z1 from the speeds.</translation>
    </message>
    <message>
        <source> Se sadou převzatou z návrhu platí |n1 − nU|·z1/zS s jejím zS.</source>
        <translation> With a set taken over from the design, |n1 − nU|·z1/zS holds with its zS.</translation>
    </message>
    <message>
        <source>%1 se otáčejí stejným směrem</source>
        <translation>%1 turn in the same direction</translation>
    </message>
    <message>
        <source>%1 se otáčí proti %2</source>
        <comment>one member against the others</comment>
        <translation>%1 turns against %2</translation>
    </message>
    <message>
        <source>%1 se otáčí proti %2</source>
        <comment>several members against one</comment>
        <translation>%1 turn against %2</translation>
    </message>
</context>
<context>
    <name>planetovka::TForm2</name>
    <message>
        <source>Satelitů  k</source>
        <translation>Planets  k</translation>
    </message>
    <message>
        <source>Zubů z</source>
        <translation>Teeth z</translation>
    </message>
    <message>
        <source>Přesnost</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Modul m</source>
        <translation>Module m</translation>
    </message>
    <message>
        <source>Úhel </source>
        <translation>Angle </translation>
    </message>
    <message>
        <source>Výška hl.  h</source>
        <translation>Addendum  h</translation>
    </message>
    <message>
        <source>Krok pro x  , x</source>
        <translation>Step for  x  , x</translation>
    </message>
    <message>
        <source>Korekce x</source>
        <translation>Shift       x</translation>
    </message>
    <message>
        <source>Korekce  x</source>
        <translation>Shift         x</translation>
    </message>
    <message>
        <source>Výsledky výpočtu, počet nalezených řešení - </source>
        <translation>Results of the search, number of solutions found - </translation>
    </message>
    <message>
        <source>Výpočet</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Vymazat</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Pozastavit</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Zpět</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Návrh počtu zubů a korekcí</source>
        <translation>Design of tooth numbers and profile shifts</translation>
    </message>
    <message>
        <source>Vybrané řešení</source>
        <translation>Chosen solution</translation>
    </message>
    <message>
        <source>Podrobnosti…</source>
        <translation>Details…</translation>
    </message>
    <message>
        <source>Podrobnosti vybraného řešení (Ctrl+D)</source>
        <translation>Details of the chosen solution (Ctrl+D)</translation>
    </message>
    <message>
        <source>Kopírovat</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopírovat vše</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Uložit jako…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Zrušit kopírování</source>
        <translation>Cancel copying</translation>
    </message>
    <message>
        <source>Meze kontrol…</source>
        <translation>Limits of the checks…</translation>
    </message>
    <message>
        <source>Zrušit kontroly</source>
        <translation>Cancel the checks</translation>
    </message>
    <message>
        <source>Jen vyhovující</source>
        <translation>Passing only</translation>
    </message>
    <message>
        <source>Jen řešení, která vyhovují všem kontrolám</source>
        <translation>Only the solutions that pass every check</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: není dost paměti.</source>
        <translation>The list cannot be saved: there is not enough memory.</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: složka „%1“ neexistuje.</source>
        <translation>The list cannot be saved: the folder “%1” does not exist.</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: „%1“ je složka.</source>
        <translation>The list cannot be saved: “%1” is a folder.</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: do složky „%1“ nelze zapisovat.</source>
        <translation>The list cannot be saved: the folder “%1” is not writable.</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: na disku není dost místa. Soubor „%1“ nebyl zapsán.</source>
        <translation>The list cannot be saved: there is not enough space on the disk. The file “%1” was not written.</translation>
    </message>
    <message>
        <source>Seznam nelze uložit do souboru „%1“ (chyba systému %2).</source>
        <translation>The list cannot be saved to the file “%1” (system error %2).</translation>
    </message>
    <message>
        <source>Centrální kolo 1 blokováno</source>
        <translation>Sun gear 1 held</translation>
    </message>
    <message>
        <source>Věnec 2 blokován</source>
        <translation>Ring gear 2 held</translation>
    </message>
    <message>
        <source>Unášeč U blokován</source>
        <translation>Carrier U held</translation>
    </message>
    <message>
        <source>Cílový převod u = %1 · %2 · vstup %3</source>
        <translation>Target ratio u = %1 · %2 · input %3</translation>
    </message>
    <message>
        <source> · hodnotí se T1 = %1 N·m</source>
        <translation> · rated at T1 = %1 N·m</translation>
    </message>
    <message>
        <source>Probíhá výpočet</source>
        <translation>Search running</translation>
    </message>
    <message>
        <source>Seznam řešení je plný (%1 řešení), výpočet byl ukončen. Zužte hledání: menší rozsahy počtů zubů a korekcí, větší krok korekcí nebo menší přípustná odchylka Δ.</source>
        <translation>The list of solutions is full (%1 solutions), the search was ended. Narrow the search: smaller ranges of tooth numbers and profile shifts, a larger step of the shifts or a smaller admissible deviation Δ.</translation>
    </message>
    <message>
        <source>Probíhá výmaz</source>
        <translation>Clearing</translation>
    </message>
    <message>
        <source>Pokračovat</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Uložit seznam řešení</source>
        <translation>Save the list of solutions</translation>
    </message>
    <message>
        <source>Soubory CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Všechny soubory (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>reseni.csv</source>
        <translation>solutions.csv</translation>
    </message>
    <message>
        <source>Seznam nelze zkopírovat: na schránku není dost paměti.</source>
        <translation>The list cannot be copied: there is not enough memory for the clipboard.</translation>
    </message>
    <message>
        <source>Zrušit ukládání</source>
        <translation>Cancel saving</translation>
    </message>
    <message>
        <source>Kopírování</source>
        <translation>Copying</translation>
    </message>
    <message>
        <source>Ukládání</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Kontroly řešení nelze spočítat pro celý seznam: není dost paměti. Seznam ukazuje všechna řešení.</source>
        <translation>The checks cannot be computed for the whole list: there is not enough memory. The list shows every solution.</translation>
    </message>
    <message>
        <source>Kontroly</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Vyhovuje %1 z %2</source>
        <translation>%1 of %2 pass</translation>
    </message>
    <message>
        <source>Seznam nelze uložit: při zápisu došlo k chybě. Soubor „%1“ nebyl zapsán.</source>
        <translation>The list cannot be saved: an error occurred while writing. The file “%1” was not written.</translation>
    </message>
    <message>
        <source>Výpočet nelze spustit: systém nedovolí spustit další vlákno.</source>
        <translation>The search cannot be started: the system allows no further thread.</translation>
    </message>
    <message>
        <source>Nová řešení nelze zařadit: není dost paměti. Seznam ukazuje všechna řešení v pořadí výpočtu.</source>
        <translation>The new solutions cannot be sorted in: there is not enough memory. The list shows every solution in the order of the search.</translation>
    </message>
    <message>
        <source>Seznam nelze seřadit: není dost paměti. Seznam zůstává v dosavadním pořadí.</source>
        <translation>The list cannot be sorted: there is not enough memory. The list stays in its order so far.</translation>
    </message>
    <message>
        <source>Kontroly řešení nelze spočítat pro celý seznam: výpočet selhal. Seznam ukazuje všechna řešení.</source>
        <translation>The checks cannot be computed for the whole list: the computation failed. The list shows every solution.</translation>
    </message>
    <message>
        <source>Seznam nelze filtrovat: není dost paměti. Seznam zůstává, jak byl.</source>
        <translation>The list cannot be filtered: there is not enough memory. The list stays as it was.</translation>
    </message>
</context>
</TS>
