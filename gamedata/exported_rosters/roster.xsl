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

  <!-- The statistics that the card lays out in its own places; every other one is listed by name. -->
  <xsl:variable name="laidOut" select="concat(' name image armor overkill damage1 damage2 damage3 damage4 damage5',
    ' movement1Type movement1Min movement1Max movement1Stop movement1Cbt movement1Top',
    ' movement2Type movement2Min movement2Max movement2Stop movement2Cbt movement2Top',
    ' attackStop attackCbt attackTop detect sensors comm autoComm actions size ')"/>

  <!-- The options text of the document ends with ", " after its last option. -->
  <xsl:template name="trimmed-list">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="substring($text, string-length($text) - 1) = ', '">
        <xsl:value-of select="substring($text, 1, string-length($text) - 2)"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="unit">
    <xsl:variable name="stats" select="datacard/stats"/>
    <article class="card">
      <div class="cardhead">
        <xsl:if test="@photo">
          <!-- A picture missing beside the page is hidden rather than shown as a broken image. -->
          <img class="photo" src="{@photo}" alt="" style="width: {@photosize * 2}px" onerror="this.style.display='none'"/>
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
          <xsl:if test="@leader = 'true' or @armycommander = 'true'">
            <p class="role">
              <xsl:if test="@leader = 'true'"><span class="leader">Group leader</span></xsl:if>
              <xsl:if test="@armycommander = 'true'"><span class="commander">Army commander</span></xsl:if>
            </p>
          </xsl:if>
        </div>
        <div class="unittv"><xsl:value-of select="@tv"/> TV</div>
      </div>
      <table class="skills">
        <tr><th>Att</th><th>Def</th><th>EW</th><th>Ld</th><th>Armor</th><th>Overkill</th><th>Damage</th></tr>
        <tr>
          <td><xsl:value-of select="@att"/></td>
          <td><xsl:value-of select="@def"/></td>
          <td><xsl:value-of select="@ew"/></td>
          <td><xsl:value-of select="@ld"/></td>
          <td><xsl:value-of select="$stats/armor"/></td>
          <td><xsl:value-of select="$stats/overkill"/></td>
          <td class="track">
            <xsl:for-each select="$stats/damage1 | $stats/damage2 | $stats/damage3 | $stats/damage4 | $stats/damage5">
              <xsl:if test="string(.)"><span class="box"><xsl:value-of select="."/></span></xsl:if>
            </xsl:for-each>
          </td>
        </tr>
      </table>
      <xsl:if test="swaps"><p class="swaps"><span class="label">Swap:</span><xsl:text> </xsl:text><xsl:value-of select="swaps"/></p></xsl:if>
      <xsl:if test="string(options)">
        <p class="options">
          <span class="label">Options:</span><xsl:text> </xsl:text>
          <xsl:call-template name="trimmed-list"><xsl:with-param name="text" select="string(options)"/></xsl:call-template>
        </p>
      </xsl:if>
      <xsl:apply-templates select="datacard"/>
    </article>
  </xsl:template>

  <xsl:template name="movement-row">
    <xsl:param name="label"/>
    <xsl:param name="type"/>
    <xsl:param name="min"/>
    <xsl:param name="max"/>
    <xsl:param name="stop"/>
    <xsl:param name="cbt"/>
    <xsl:param name="top"/>
    <xsl:if test="string($type) or string($min) or string($max) or string($stop) or string($cbt) or string($top)">
      <tr>
        <th><xsl:value-of select="$label"/></th>
        <td><xsl:value-of select="$type"/></td>
        <td><xsl:value-of select="$min"/></td>
        <td><xsl:value-of select="$max"/></td>
        <td><xsl:value-of select="$stop"/></td>
        <td><xsl:value-of select="$cbt"/></td>
        <td><xsl:value-of select="$top"/></td>
      </tr>
    </xsl:if>
  </xsl:template>

  <xsl:template match="datacard">
    <xsl:variable name="s" select="stats"/>
    <table class="movement">
      <tr><th></th><th>Type</th><th>Min</th><th>Max</th><th>Stop</th><th>Cbt</th><th>Top</th></tr>
      <xsl:call-template name="movement-row">
        <xsl:with-param name="label">Move</xsl:with-param>
        <xsl:with-param name="type" select="$s/movement1Type"/>
        <xsl:with-param name="min" select="$s/movement1Min"/>
        <xsl:with-param name="max" select="$s/movement1Max"/>
        <xsl:with-param name="stop" select="$s/movement1Stop"/>
        <xsl:with-param name="cbt" select="$s/movement1Cbt"/>
        <xsl:with-param name="top" select="$s/movement1Top"/>
      </xsl:call-template>
      <xsl:call-template name="movement-row">
        <xsl:with-param name="label">Move 2</xsl:with-param>
        <xsl:with-param name="type" select="$s/movement2Type"/>
        <xsl:with-param name="min" select="$s/movement2Min"/>
        <xsl:with-param name="max" select="$s/movement2Max"/>
        <xsl:with-param name="stop" select="$s/movement2Stop"/>
        <xsl:with-param name="cbt" select="$s/movement2Cbt"/>
        <xsl:with-param name="top" select="$s/movement2Top"/>
      </xsl:call-template>
      <xsl:call-template name="movement-row">
        <xsl:with-param name="label">Attack</xsl:with-param>
        <xsl:with-param name="stop" select="$s/attackStop"/>
        <xsl:with-param name="cbt" select="$s/attackCbt"/>
        <xsl:with-param name="top" select="$s/attackTop"/>
      </xsl:call-template>
    </table>
    <table class="sensors">
      <tr><th>Detect</th><th>Sensors</th><th>Comm</th><th>AutoComm</th><th>Actions</th><th>Size</th></tr>
      <tr>
        <td><xsl:value-of select="$s/detect"/></td>
        <td><xsl:value-of select="$s/sensors"/></td>
        <td><xsl:value-of select="$s/comm"/></td>
        <td><xsl:value-of select="$s/autoComm"/></td>
        <td><xsl:value-of select="$s/actions"/></td>
        <td><xsl:value-of select="$s/size"/></td>
      </tr>
    </table>
    <xsl:if test="weapons/weapon">
      <table class="weapons">
        <tr><th>Weapon</th><th>Arc</th><th>Acc</th><th>Ranges</th><th>Dmg</th><th>RoF</th><th>Traits</th><th>Rnds</th></tr>
        <xsl:for-each select="weapons/weapon">
          <tr>
            <td class="weaponname" title="{LongName}"><xsl:value-of select="Name"/></td>
            <td><xsl:value-of select="Arc"/></td>
            <td>
              <xsl:choose>
                <xsl:when test="Acc[2]"><xsl:value-of select="Acc[2]"/><span class="base"> (<xsl:value-of select="Acc[1]"/>)</span></xsl:when>
                <xsl:otherwise><xsl:value-of select="Acc[1]"/></xsl:otherwise>
              </xsl:choose>
            </td>
            <td class="ranges"><xsl:value-of select="Optimal"/>/<xsl:value-of select="SubOptimal"/>/<xsl:value-of select="Extreme"/></td>
            <td><xsl:value-of select="Damage"/></td>
            <td><xsl:value-of select="RoF"/></td>
            <td><xsl:value-of select="Traits"/></td>
            <td><xsl:if test="string(Rounds) and Rounds != '0'"><xsl:value-of select="Rounds"/></xsl:if></td>
          </tr>
        </xsl:for-each>
      </table>
    </xsl:if>
    <xsl:if test="perks/perk">
      <p class="perks">
        <xsl:for-each select="perks/perk">
          <span class="{@type}" title="{@name}"><xsl:value-of select="."/></span>
          <xsl:if test="position() != last()">, </xsl:if>
        </xsl:for-each>
      </p>
    </xsl:if>
    <xsl:variable name="others" select="$s/*[not(contains($laidOut, concat(' ', name(), ' ')))]"/>
    <xsl:if test="$others">
      <p class="otherstats">
        <xsl:for-each select="$others">
          <span class="stat"><span class="statname"><xsl:value-of select="name()"/></span><xsl:text> </xsl:text><xsl:value-of select="."/></span>
          <xsl:if test="position() != last()"> · </xsl:if>
        </xsl:for-each>
      </p>
    </xsl:if>
  </xsl:template>

  <xsl:template match="weaponList">
    <section class="weaponlist">
      <h2>Weapons</h2>
      <table class="weapons">
        <tr><th>Weapon</th><th>Name</th><th>Acc</th><th>Ranges</th><th>Dmg</th><th>RoF</th><th>Traits</th></tr>
        <xsl:for-each select="weapon">
          <tr>
            <td class="weaponname"><xsl:value-of select="Name"/></td>
            <td><xsl:value-of select="LongName"/></td>
            <td><xsl:value-of select="Acc"/></td>
            <td class="ranges"><xsl:value-of select="Optimal"/>/<xsl:value-of select="SubOptimal"/>/<xsl:value-of select="Extreme"/></td>
            <td><xsl:value-of select="Damage"/></td>
            <td><xsl:value-of select="RoF"/></td>
            <td><xsl:value-of select="Traits"/></td>
          </tr>
        </xsl:for-each>
      </table>
    </section>
  </xsl:template>
</xsl:stylesheet>
