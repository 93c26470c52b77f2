#!/usr/bin/env bash
# Writes a synthetic data folder for the load benchmark: rulesets.xml, weapons.xml with 500
# weapons, perks.xml with 300 perks and 2,000 card files in datacards/, every tenth of them
# with two variants (one built on the other) that carry operations.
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
    for faction in 1 2 3; do
        echo "    <faction name=\"Faction $faction\" file=\"faction$faction.xml\">"
        for army in 1 2 3 4; do
            echo "      <army name=\"Army $faction-$army\" code=\"A$faction$army\"><pls>1,2,3,4</pls></army>"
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
