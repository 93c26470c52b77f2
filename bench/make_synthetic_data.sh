#!/usr/bin/env bash
# Writes a synthetic data folder for the load benchmark: rulesets.xml, weapons.xml with 500
# weapons, perks.xml with 300 perks and 2,000 card files in datacards/, every tenth of them
# with two variants (one built on the other) that carry operations; and, for the field-guide
# benchmark, three faction files of 60 group definitions with their option files.
#   bench/make_synthetic_data.sh <output folder>
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 <output folder>" >&2
    exit 2
fi
out="$1"
cards=2000
weapons=500
perks=300

mkdir -p "$out/datacards"
rm -f "$out"/datacards/*.xml

{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<rulesets>'
    echo '  <armies name="Synthetic">'
    echo '    <info>Generated for the load benchmark.</info>'
    echo '    <period>Any</period>'
    echo '    <commonFiles><optionFile file="options_common.xml"/></commonFiles>'
    for faction in 1 2 3; do
        echo "    <faction name=\"Faction $faction\" file=\"faction$faction.xml\">"
        for army in 1 2 3 4; do
            echo "      <army name=\"Army $faction-$army\" code=\"A$faction$army\"><pls>1,2,3,4</pls>"
            echo '        <tags><tag name="Tag1">Tag one</tag><tag name="Tag2">Tag two</tag></tags>'
            echo '      </army>'
        done
        echo '    </faction>'
    done
    echo '  </armies>'
    echo '</rulesets>'
} > "$out/rulesets.xml"

{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<weaponlist>'
    for ((w = 0; w < weapons; w++)); do
        if ((w % 3 == 0)); then damage="S+$((w % 5))"; else damage="x$((w % 9 + 1))"; fi
        cat <<WEAPON
  <Weapon>
    <Name>Weapon $w</Name>
    <LongName>Synthetic Pattern Weapon $w</LongName>
    <Acc>$((w % 5 - 2))</Acc>
    <Damage>$damage</Damage>
    <Optimal>$((w % 12 + 4))</Optimal>
    <SubOptimal>$((w % 12 + 10))</SubOptimal>
    <Extreme>$((w % 12 + 20))</Extreme>
    <RoF>$((w % 3))</RoF>
    <Type>Ballistic</Type>
    <Traits>AP, Blast, Reach</Traits>
  </Weapon>
WEAPON
    done
    echo '</weaponlist>'
} > "$out/weapons.xml"

kinds=(perk flaw aux armor)
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<perklist>'
    for ((p = 0; p < perks; p++)); do
        kind="${kinds[$((p % 4))]}"
        cat <<PERK
  <$kind code="P$p" useValue="true">
    <name>Perk Number $p</name>
    <short>PN$p</short>
    <rules>The bearer of perk $p may reroll one test of its kind each turn.</rules>
    <value>$((p % 4 + 1))</value>
  </$kind>
PERK
    done
    echo '</perklist>'
} > "$out/perks.xml"

for ((c = 0; c < cards; c++)); do
    name="Card $c"
    {
        cat <<CARD
<?xml version="1.0" encoding="UTF-8"?>
<!-- Synthetic card $c -->
<datacard>
  <name>$name</name>
  <type>Walker</type>
  <faction>Faction $((c % 3 + 1))</faction>
  <stats>
    <armor>$((c % 8 + 2))</armor>
    <damage1>S</damage1>
    <damage2>S</damage2>
    <damage3>L</damage3>
    <damage4>H</damage4>
    <damage5></damage5>
    <movement1Type>W</movement1Type>
    <movement1Min>3</movement1Min>
    <movement1Max>6</movement1Max>
    <movement1Stop>0</movement1Stop>
    <movement1Cbt>0</movement1Cbt>
    <movement1Top>+1</movement1Top>
    <attackStop>0</attackStop>
    <attackCbt>-1</attackCbt>
    <attackTop>-3</attackTop>
    <actions>2</actions>
    <comm>1</comm>
    <sensors>-1</sensors>
    <detect>10</detect>
    <size>$((c % 7 + 1))</size>
    <perks>
      <perk code="P$((c % perks))"/>
      <flaw code="PN$(((c + 1) % perks))" value="2"/>
      <aux code="Perk Number $(((c + 2) % perks))"/>
    </perks>
  </stats>
  <weapons>
    <weapon name="Weapon $((c % weapons))" arc="F" trait="Braced"/>
    <weapon name="Weapon $(((c + 7) % weapons))" arc="T" rounds="2" reloads="true"/>
    <weapon name="weapon $(((c + 13) % weapons))" arc="360" acc="1"/>
  </weapons>
CARD
        if ((c % 10 == 0)); then
            cat <<VARIANTS
  <variants>
    <variant name="$name Heavy" base="$name Light">
      <modify><stat name="size" value="1"/></modify>
    </variant>
    <variant name="$name Light" base="$name">
      <add><weapon code="Weapon $(((c + 21) % weapons))" arc="T" ammo="4"/></add>
      <add><perk code="P$(((c + 5) % perks))"/></add>
    </variant>
  </variants>
VARIANTS
        fi
        echo '</datacard>'
    } > "$out/datacards/$name.xml"
done

# Faction and option files for the field-guide benchmark: each faction file holds 60 group
# definitions of five units (every fifth unit with operations), typed for the faction's four field
# guides by rules (one of them only under the tag "Tag1"); options_common.xml and one option file
# per faction hold nested option groups that the definitions take by name and by group heading.
definitions=60
for faction in 1 2 3; do
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo "<factionfile faction=\"Faction $faction\" optionFile=\"options_faction$faction.xml\">"
        for ((d = 0; d < definitions; d++)); do
            echo "  <groupdef name=\"Group $faction-$d\" group=\"Heading $((d % 6))\" tv=\"$((d * 5 + 50))\">"
            for ((u = 0; u < 5; u++)); do
                card=$(((faction * 97 + d * 5 + u) % cards))
                if ((u == 0 && card % 10 == 0)); then name="Card $card Light"; else name="Card $card"; fi
                if ((u % 5 == 4)); then
                    echo "    <unit name=\"$name\" att=\"3\" def=\"4\" ew=\"2\" ld=\"1\" tv=\"25\">"
                    echo "      <add><weapon code=\"Weapon $((card % weapons))\" arc=\"F\"/></add>"
                    echo "      <modify><stat name=\"armor\" value=\"1\"/></modify>"
                    echo '    </unit>'
                else
                    echo "    <unit name=\"$name\" leader=\"$([ $u -eq 0 ] && echo true || echo false)\" att=\"4\" def=\"3\" ew=\"3\" ld=\"$((u == 0 ? 2 : 1))\" tv=\"30\"/>"
                fi
            done
            for army in 1 2 3 4; do
                types=(Core Auxiliary Specialist Elite)
                echo "    <rule code=\"A$faction$army\" type=\"${types[$(((d + army) % 4))]}\"/>"
            done
            if ((d % 10 == 0)); then
                echo "    <rule code=\"A${faction}1\" tag=\"Tag1\" type=\"Core\" flag=\"Tagged\"/>"
            fi
            echo '  </groupdef>'
        done
        echo '</factionfile>'
    } > "$out/faction$faction.xml"

    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<optionfile>'
        for ((h = 0; h < 6; h++)); do
            echo "  <combatgroup faction=\"Faction $faction\" name=\"Heading $h\">"
            echo "    <optiongroup name=\"Arms $h\" maxPerUnit=\"2\">"
            echo "      <optiongroup name=\"Heavy $h\" maxCount=\"1\">"
            for ((o = 0; o < 4; o++)); do
                echo "        <option text=\"Heavy $faction-$h-$o\" tv=\"$((o + 5))\">"
                echo "          <require><datacard type=\"Walker\"/></require>"
                echo "          <add><weapon code=\"Weapon $(((h * 4 + o) % weapons))\" arc=\"F\"/></add>"
                echo '        </option>'
            done
            echo '      </optiongroup>'
            echo "      <optiongroup name=\"Light $h\">"
            for ((o = 0; o < 4; o++)); do
                echo "        <option text=\"Light $faction-$h-$o\" tv=\"$o\"><modify><stat name=\"armor\" value=\"1\"/></modify></option>"
            done
            echo '      </optiongroup>'
            echo '    </optiongroup>'
            echo "    <option text=\"Group Drill $faction-$h\" scope=\"group\" tv=\"5\" maxCount=\"1\"/>"
            echo '  </combatgroup>'
        done
        echo "  <combatgroup faction=\"Faction $faction\" name=\"Group $faction-0\" army=\"A${faction}1\" army2=\"A${faction}2\">"
        echo "    <allow tag=\"Tag1\"/>"
        echo "    <option text=\"Tagged Honours $faction\" scope=\"leader\" tv=\"10\" veteran=\"true\"/>"
        echo '  </combatgroup>'
        echo '</optionfile>'
    } > "$out/options_faction$faction.xml"
done

{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<optionfile>'
    echo '  <combatgroup>'
    echo '    <optiongroup name="Veteran Abilities" maxCount="1" maxVeteranCount="3" veteran="true">'
    for ((o = 0; o < 12; o++)); do
        echo "      <option text=\"Veteran Ability $o\" tv=\"$((o + 3))\"><add><skill name=\"att\" value=\"1\"/></add></option>"
    done
    echo '    </optiongroup>'
    echo '    <optiongroup name="Common Kit" maxPerUnit="1">'
    for ((o = 0; o < 8; o++)); do
        echo "      <option text=\"Common Kit $o\" tv=\"$o\"><add><perk code=\"P$o\"/></add></option>"
    done
    echo '    </optiongroup>'
    echo '  </combatgroup>'
    echo '</optionfile>'
} > "$out/options_common.xml"
