<?xml version="1.0" encoding="UTF-8"?>
<!-- Compact style: one table row per unit with skills, armor, weapons, perks, swaps and options,
     a small picture when the document names one, then the weapon reference list. Reads the
     export document that Vornhald writes; missing statistics stay empty cells. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:template match="/roster">
    <html>
      <head>
        <title><xsl:value-of select="@name"/></title>
        <link rel="stylesheet" type="text/css" href="shortroster.css"/>
      </head>
      <body>
        <h1><xsl:value-of select="@name"/></h1>
        <p class="identity">
          <xsl:value-of select="@fieldGuide"/>
          <xsl:if test="string(@faction)"> (<xsl:value-of select="@faction"/>)</xsl:if>
          <xsl:if test="string(@tags)">, <xsl:value-of select="@tags"/></xsl:if>
          <xsl:text>: </xsl:text>
          <strong><xsl:value-of select="@tv"/> TV</strong>, PL <xsl:value-of select="@pl"/>,
          <xsl:value-of select="@sp"/> SP, <xsl:value-of select="@cp"/> CP
        </p>
        <xsl:apply-templates select="combatGroup"/>
        <xsl:apply-templates select="weaponList"/>
        <p class="info"><xsl:value-of select="info"/></p>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="combatGroup">
    <h2>
      <xsl:if test="@veteran = 'true'">Veteran </xsl:if>
      <span class="groupname"><xsl:value-of select="@name"/></span>
      (<xsl:value-of select="@type"/>)
      <xsl:if test="@armycommandgroup = 'true'"><span class="acg">Army Command Group</span><xsl:text> </xsl:text></xsl:if>
      <span class="tv"><xsl:value-of select="@tv"/> TV</span>
    </h2>
    <xsl:if test="option">
      <p class="groupoptions">
        <xsl:for-each select="option">
          <xsl:value-of select="."/> (<xsl:value-of select="@tv"/> TV)<xsl:if test="position() != last()">, </xsl:if>
        </xsl:for-each>
      </p>
    </xsl:if>
    <table class="units">
      <tr>
        <xsl:if test="unit/@photo"><th class="photo"></th></xsl:if>
        <th>Unit</th><th>TV</th><th>Att/Def/EW/Ld</th><th>Armor</th><th>Move, sensors</th><th>Weapons</th><th>Perks</th><th>Swaps and options</th>
      </tr>
      <xsl:apply-templates select="unit"/>
    </table>
  </xsl:template>

  <xsl:template match="unit">
    <xsl:variable name="stats" select="datacard/stats"/>
    <tr>
      <xsl:if test="../unit/@photo">
        <td class="photo">
          <xsl:if test="@photo"><img src="{@photo}" alt="" style="width: {@photosize}px" onerror="this.style.display='none'"/></xsl:if>
        </td>
      </xsl:if>
      <td class="unitname">
        <xsl:if test="string(@number)">#<xsl:value-of select="@number"/><xsl:text> </xsl:text></xsl:if>
        <xsl:if test="string(@customname)"><xsl:value-of select="@customname"/> (</xsl:if>
        <xsl:value-of select="@name"/>
        <xsl:if test="string(@customname)">)</xsl:if>
        <xsl:if test="@leader = 'true'"><xsl:text> </xsl:text><span class="role">CGL</span></xsl:if>
        <xsl:if test="@armycommander = 'true'"><xsl:text> </xsl:text><span class="role">ArmyCmdr</span></xsl:if>
      </td>
      <td class="tv"><xsl:value-of select="@tv"/></td>
      <td><xsl:value-of select="@att"/>/<xsl:value-of select="@def"/>/<xsl:value-of select="@ew"/>/<xsl:value-of select="@ld"/></td>
      <td class="armor">
        <xsl:value-of select="$stats/armor"/>
        <xsl:if test="string($stats/overkill)">/<xsl:value-of select="$stats/overkill"/></xsl:if>
        <xsl:text> </xsl:text>
        <xsl:value-of select="$stats/damage1"/><xsl:value-of select="$stats/damage2"/><xsl:value-of select="$stats/damage3"/><xsl:value-of select="$stats/damage4"/><xsl:value-of select="$stats/damage5"/>
      </td>
      <td class="stats">
        <xsl:for-each select="$stats/movement1Type | $stats/movement2Type">
          <xsl:variable name="prefix" select="substring-before(name(), 'Type')"/>
          <xsl:if test="string(.)">
            <xsl:value-of select="."/><xsl:text> </xsl:text>
            <xsl:value-of select="../*[name() = concat($prefix, 'Min')]"/>/<xsl:value-of select="../*[name() = concat($prefix, 'Max')]"/>
            <xsl:text>, </xsl:text>
          </xsl:if>
        </xsl:for-each>
        <xsl:if test="string($stats/detect)">Det <xsl:value-of select="$stats/detect"/>, </xsl:if>
        <xsl:if test="string($stats/sensors)">Sen <xsl:value-of select="$stats/sensors"/>, </xsl:if>
        <xsl:if test="string($stats/comm)">Comm <xsl:value-of select="$stats/comm"/>, </xsl:if>
        <xsl:if test="string($stats/actions)">Act <xsl:value-of select="$stats/actions"/></xsl:if>
      </td>
      <td>
        <xsl:for-each select="datacard/weapons/weapon">
          <span class="weapon" title="{LongName}"><xsl:value-of select="Name"/></span>
          <xsl:if test="string(Arc)"> (<xsl:value-of select="Arc"/>)</xsl:if>
          <xsl:if test="position() != last()">, </xsl:if>
        </xsl:for-each>
      </td>
      <td>
        <xsl:for-each select="datacard/perks/perk">
          <xsl:value-of select="."/><xsl:if test="position() != last()">, </xsl:if>
        </xsl:for-each>
      </td>
      <td>
        <xsl:if test="swaps"><span class="swaps"><xsl:value-of select="swaps"/></span><xsl:text> </xsl:text></xsl:if>
        <xsl:variable name="options" select="string(options)"/>
        <xsl:choose>
          <xsl:when test="substring($options, string-length($options) - 1) = ', '">
            <xsl:value-of select="substring($options, 1, string-length($options) - 2)"/>
          </xsl:when>
          <xsl:otherwise><xsl:value-of select="$options"/></xsl:otherwise>
        </xsl:choose>
      </td>
    </tr>
  </xsl:template>

  <xsl:template match="weaponList">
    <h2>Weapons</h2>
    <table class="weapons">
      <tr><th>Weapon</th><th>Name</th><th>Acc</th><th>Ranges</th><th>Dmg</th><th>RoF</th><th>Traits</th></tr>
      <xsl:for-each select="weapon">
        <tr>
          <td class="weaponname"><xsl:value-of select="Name"/></td>
          <td><xsl:value-of select="LongName"/></td>
          <td><xsl:value-of select="Acc"/></td>
          <td><xsl:value-of select="Optimal"/>/<xsl:value-of select="SubOptimal"/>/<xsl:value-of select="Extreme"/></td>
          <td><xsl:value-of select="Damage"/></td>
          <td><xsl:value-of select="RoF"/></td>
          <td><xsl:value-of select="Traits"/></td>
        </tr>
      </xsl:for-each>
    </table>
  </xsl:template>
</xsl:stylesheet>
