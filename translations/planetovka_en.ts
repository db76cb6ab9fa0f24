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
</TS>
