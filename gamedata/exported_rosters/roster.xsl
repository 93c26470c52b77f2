<?xml version="1.0" encoding="UTF-8"?>
<!-- Data-card style: one card per unit with its picture, every statistic, weapons and perks,
     grouped by combat group, then the weapon reference list. Reads the export document that
     Vornhald writes; statistics it does not know are listed by their element names. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <xsl:template match="/roster">
    <html>
      <head>
        <title><xsl:value-of select="@name"/></title>
        <link rel="stylesheet" type="text/css" href="roster.css"/>
      </head>
      <body>
        <header class="roster">
          <h1><xsl:value-of select="@name"/></h1>
          <p class="identity">
            <span class="fieldguide"><xsl:value-of select="@fieldGuide"/></span>
            <xsl:if test="string(@faction)"> · <span class="faction"><xsl:value-of select="@faction"/></span></xsl:if>
            <xsl:if test="string(@tags)"> · <span class="tags"><xsl:value-of select="@tags"/></span></xsl:if>
          </p>
          <p class="totals">
            <span class="total"><xsl:value-of select="@tv"/> TV</span>
            <span>PL <xsl:value-of select="@pl"/></span>
            <span><xsl:value-of select="@sp"/> SP</span>
            <span><xsl:value-of select="@cp"/> CP</span>
          </p>
        </header>
        <xsl:apply-templates select="combatGroup"/>
        <xsl:apply-templates select="weaponList"/>
        <footer><xsl:value-of select="info"/></footer>
      </body>
    </html>
  </xsl:template>

  <xsl:template match="combatGroup">
    <section class="group">
      <h2>
        <xsl:if test="@veteran = 'true'"><span class="veteran">Veteran </span></xsl:if>
        <span class="groupname"><xsl:value-of select="@name"/></span>
        <xsl:text> </xsl:text>
        <span class="type">(<xsl:value-of select="@type"/>)</span>
        <xsl:if test="@armycommandgroup = 'true'"><xsl:text> </xsl:text><span class="acg">Army Command Group</span></xsl:if>
        <xsl:text> </xsl:text>
        <span class="tv"><xsl:value-of select="@tv"/> TV</span>
      </h2>
      <xsl:if test="option">
        <p class="groupoptions">
          <xsl:for-each select="option">
            <xsl:value-of select="."/> (<xsl:value-of select="@tv"/> TV)<xsl:if test="position() != last()">, </xsl:if>
          </xsl:for-each>
        </p>
      </xsl:if>
      <div class="cards">
        <xsl:apply-templates select="unit"/>
      </div>
    </section>
  </xsl:template>

  <xsl:template match="unit">
    <article class="card">
      <div class="cardhead">
        <xsl:if test="@photo">
          <img class="photo" src="{@photo}" alt="{@name}" style="width: {@photosize * 2}px"/>
        </xsl:if>
        <div class="title">
          <h3>
            <xsl:if test="string(@number)"><span class="number">#<xsl:value-of select="@number"/></span><xsl:text> </xsl:text></xsl:if>
            <xsl:choose>
              <xsl:when test="string(@customname)">
                <span class="customname"><xsl:value-of select="@customname"/></span>
                <xsl:text> </xsl:text><span class="unitname">(<xsl:value-of select="@name"/>)</span>
              </xsl:when>
              <xsl:otherwise><span class="unitname"><xsl:value-of select="@name"/></span></xsl:otherwise>
            </xsl:choose>
          </h3>
          <p class="role">
            <xsl:if test="@leader = 'true'"><span class="leader">Group leader</span></xsl:if>
            <xsl:if test="@armycommander = 'true'"><xsl:text> </xsl:text><span class="commander">Army commander</span></xsl:if>
          </p>
        </div>
        <div class="unittv"><xsl:value-of select="@tv"/> TV</div>
      </div>
      <table class="skills">
        <tr><th>Att</th><th>Def</th><th>EW</th><th>Ld</th><th>Armor</th><th>Overkill</th></tr>
        <tr>
          <td><xsl:value-of select="@att"/></td>
          <td><xsl:value-of select="@def"/></td>
          <td><xsl:value-of select="@ew"/></td>
          <td><xsl:value-of select="@ld"/></td>
          <td><xsl:value-of select="datacard/stats/armor"/></td>
          <td><xsl:value-of select="datacard/stats/overkill"/></td>
        </tr>
      </table>
      <xsl:if test="swaps"><p class="swaps">Swap: <xsl:value-of select="swaps"/></p></xsl:if>
      <xsl:if test="string(options)"><p class="options">Options: <xsl:value-of select="options"/></p></xsl:if>
      <xsl:apply-templates select="datacard"/>
    </article>
  </xsl:template>

  <xsl:template match="datacard">
    <table class="stats">
      <xsl:for-each select="stats/*[name() != 'image']">
        <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
    <xsl:if test="weapons/weapon">
      <table class="weapons">
        <tr><th>Weapon</th><th>Acc</th><th>Opt</th><th>Sub</th><th>Ext</th><th>Dmg</th><th>RoF</th><th>Traits</th><th>Arc</th><th>Rounds</th></tr>
        <xsl:for-each select="weapons/weapon">
          <tr>
            <td class="weaponname"><xsl:value-of select="Name"/></td>
            <td>
              <xsl:value-of select="Acc[1]"/>
              <xsl:if test="Acc[2]"> (<xsl:value-of select="Acc[2]"/>)</xsl:if>
            </td>
            <td><xsl:value-of select="Optimal"/></td>
            <td><xsl:value-of select="SubOptimal"/></td>
            <td><xsl:value-of select="Extreme"/></td>
            <td><xsl:value-of select="Damage"/></td>
            <td><xsl:value-of select="RoF"/></td>
            <td><xsl:value-of select="Traits"/></td>
            <td><xsl:value-of select="Arc"/></td>
            <td><xsl:if test="Rounds != '0'"><xsl:value-of select="Rounds"/></xsl:if></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:if test="perks/perk">
      <ul class="perks">
        <xsl:for-each select="perks/perk">
          <li class="{@type}" title="{@name}"><xsl:value-of select="."/></li>
        </xsl:for-each>
      </ul>
    </xsl:if>
  </xsl:template>

  <xsl:template match="weaponList">
    <section class="weaponlist">
      <h2>Weapons</h2>
      <table class="weapons">
        <tr><th>Weapon</th><th>Name</th><th>Acc</th><th>Opt</th><th>Sub</th><th>Ext</th><th>Dmg</th><th>RoF</th><th>Traits</th></tr>
        <xsl:for-each select="weapon">
          <tr>
            <td class="weaponname"><xsl:value-of select="Name"/></td>
            <td><xsl:value-of select="LongName"/></td>
            <td><xsl:value-of select="Acc"/></td>
            <td><xsl:value-of select="Optimal"/></td>
            <td><xsl:value-of select="SubOptimal"/></td>
            <td><xsl:value-of select="Extreme"/></td>
            <td><xsl:value-of select="Damage"/></td>
            <td><xsl:value-of select="RoF"/></td>
            <td><xsl:value-of select="Traits"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </section>
  </xsl:template>
</xsl:stylesheet>
