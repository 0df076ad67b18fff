<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Ausschnitt und Bildunterschrift</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Texteingabe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(hoch)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild-Halbformat</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte US groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Auswahl auf das Format zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breite des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhe des Seitenverhältnisses</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien in Dritteln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mitte markieren</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spirale horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spirale vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Bildunterschrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Hintergrund hinter dem Text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text unten</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text oben</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ohne Zuschnitt schließen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Mit Ausschnitt und Text speichern</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Berechne Bildausrichtung</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Masterbild wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>wird temporär umbelichtet</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>wurde erfolgreich ausgerichtet</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>nicht genug freier Speicher verfügbar</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>enthält einen Leerzeiger</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>enthält zu wenig Information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>benötigt keine Ausrichtung</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>erreichte keine Verbesserung</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Unnötige Bereiche werden entfernt</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Masterbild wird wieder hergestellt</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Preview Belichtungsreihe</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Berechne Belichtungsreihen Optimierung</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Belichtungen werden ermittelt</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Belichtungsreihen Optimierung abgeschlossen</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Die geladene Bilddatei hat nicht die passene Auflösung.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Die geladene Bilddatei hat eine zu geringe Auflösung.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Bild wird vorbereitet</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Es konnten nicht alle Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Berechne HDR-Bild</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Erzeuge Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisiere Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Glätte Gewichtungsmaps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusioniere Belichtungsreihe</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Entrausche HDR-Bild</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Erzeuge Luminanz-Karte</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR-Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Speichere Projektdatei.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Belichtungsreihenbild wird komprimiert</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Bitte Geduld</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Eine Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projekt gespeichert</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Lade Projektdatei.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt could not be loaded</translation>
    </message>
    <message>
        <source>Die Bildgröße im Projekt ist ungültig</source>
        <translation>Die Bildgröße im Projekt ist ungültig</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Belichtungsreihenbild wird dekomprimiert</translation>
    </message>
    <message>
        <source>Die Datei fehlt oder ist beschädigt</source>
        <translation>Die Datei fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Previewbilder</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Erzeuge synthetische Bilder</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projekt geladen</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Ermittle Geisterbilder</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Glätte Geisterbildbereiche</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometrien</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Gering</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Darstellung stark</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Darstellung normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Darstellung schwach</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Sollen alle Geometrien wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form: Raute bis Rechteck</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Kante: weich bis scharf</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Stärke der Wirkung</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Bereich hinzufügen, der wirkt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Bereich hinzufügen, der die Wirkung nimmt</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Gewählten Bereich umkehren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Gewählten Bereich verdoppeln</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Gewählten Bereich löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Alle Bereiche umkehren</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Keine Bereiche zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Gewählten Bereich zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Alle Bereiche zeigen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Nächsten Bereich wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Vorigen Bereich wählen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Alle Bereiche löschen</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Editor schließen</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht gestartet werden</source>
        <translation>Der Ladevorgang konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Lade Bild</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Prüfe Datei</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Datei ist kein Bild</translation>
    </message>
</context>
<context>
    <name>CProjectFile</name>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brelvio</source>
        <translation>Über Brelvio</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright &amp;copy; 2026 die Brelvio-Entwickler. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/de/CODE_HOMEPAGEURL&quot;&gt;www.brelvio.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brelvio wird vom Brelvio-Team entwickelt.&lt;/p&gt;&lt;p&gt;Dank an alle, die Belichtungsreihen, RAW-Dateien und Fehlerberichte geschickt haben, und an die Übersetzer der englischen und französischen Ausgabe.&lt;/p&gt;&lt;p&gt;Mauszeiger, Symbole, Startbild und Stilvorlagen sind für dieses Programm gezeichnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Bibliotheken des Programms&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6 (Core, Gui, Widgets, Xml, Network) &amp;ndash; GNU Lesser General Public License v3 (LGPLv3), &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;&lt;/li&gt;&lt;li&gt;FreeImage 3.18 &amp;ndash; FreeImage Public License 1.0 oder GNU General Public License v2/v3 (GPL), &lt;a href=&quot;https://freeimage.sourceforge.io/license.html&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;/li&gt;&lt;li&gt;zlib &amp;ndash; zlib-Lizenz, &lt;a href=&quot;https://zlib.net/zlib_license.html&quot;&gt;zlib.net&lt;/a&gt;&lt;/li&gt;&lt;li&gt;OpenCL-ICD-Lader (ocl-icd) &amp;ndash; BSD-2-Clause-Lizenz; Khronos-OpenCL-Header &amp;ndash; Apache License 2.0, &lt;a href=&quot;https://github.com/KhronosGroup/OpenCL-Headers&quot;&gt;github.com/KhronosGroup/OpenCL-Headers&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Nur zum Bauen und Testen verwendet, nicht Teil des Programms&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;GoogleTest &amp;ndash; BSD-3-Clause-Lizenz&lt;/li&gt;&lt;li&gt;Google Benchmark &amp;ndash; Apache License 2.0&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Browser schließen und die aktuelle Variante behalten</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorgabe wählen</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf als Maske des Operators verwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Vorschaumodus an/aus</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Echtzeitberechnung an/aus</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>neu berechnen</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Geglättete Bildanzeige an/aus</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Grenzpixel anzeigen</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>kleiner</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>größer</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Ausrichten: Verschiebung</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Ausrichten: Drehung</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Ausrichten: Zoom</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Form des Pinsels</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip m_pBrushOpacitySlider</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Größe des Pinsels</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Gewichtung auf null</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>null</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Gewichtung, zu der ein Pinselstrich überblendet</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>volle Gewichtung</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips Aktivieren</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>HDR-Algorithmen zurücksetzen</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif-Informationen</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR-Histogramm</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline Window</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Brelvio Projektdatei</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatisch gespeichertes Projekt</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Einzelbild laden...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Belichtungsreihe laden...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Belichtungsreihen-Browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>History anzeigen...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Ergebnisbild speichern...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Quillon&apos;-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Quillon&apos;-Produktfamilie.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Quillon&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der &apos;Quillon&apos;-Produktfamilie für die Übertragung.</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Belichtungsreihe bearbeiten</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR + Tonemapping)...</source>
        <translation>Stapelverarbeitung (HDR + Tonemapping)...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR)...</source>
        <translation>Stapelverarbeitung (HDR)...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW-Entwicklung...</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Rahmenfarbe: Ambient</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>Brelvio Homepage</source>
        <translation>Brelvio Homepage</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Shortcut Window...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Rawformat Window...</translation>
    </message>
    <message>
        <source>Über Brelvio...</source>
        <translation>Über Brelvio...</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Addon importieren</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Addon entfernen</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Addon Informationen</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Beispiel laden</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Ergebnisbild drucken...</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Bildsequenz Player</translation>
    </message>
    <message>
        <source>Brelvio updatePage</source>
        <translation>Brelvio updatePage</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Rote Gewichtung malen</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Grüne Gewichtung malen</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Blaue Gewichtung malen</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Weicher Pinsel</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Flacher Pinsel</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Pinselgröße klein</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinselgröße klein bis mittel</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Pinselgröße mittel</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinselgröße mittel bis groß</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Pinselgröße groß</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatische Geisterbildkorrektur für das ganze Bild</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Alle gemalten Gewichte löschen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projekte...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Fontsize...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Addons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Bildfunktionen</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Zeichenutensilien</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Rahmenfarbe: Graukarte</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>StyleSheet 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>StyleSheet 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>StyleSheet 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>StyleSheet 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>StyleSheet 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>StyleSheet 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>StyleSheet 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>StyleSheet free</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Fontsize 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Fontsize 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Fontsize 3</translation>
    </message>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projekt nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-Bit</translation>
    </message>
    <message>
        <source>HomepageURL HDR NORMAL</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>UpdatepageURL HDR NORMAL</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.brelvio.example/de/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>UpdatePage URL</source>
        <translation>https://www.brelvio.example/de/update/CODE_UPDATEPAGEURL</translation>
    </message>
    <message>
        <source>Brelvio Start</source>
        <translation>&lt;h2&gt;Willkommen bei Brelvio&lt;/h2&gt;&lt;p&gt;Laden Sie eine Belichtungsreihe, ein Einzelbild oder ein Projekt.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/de/CODE_HOMEPAGEURL&quot;&gt;Brelvio im Web&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Zum Download bitte den Link anklicken</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update-Information</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Kurvendatei speichern</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Kuvendatei</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Kurvendatei einladen</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Projekt überschreiben nicht nöglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Beispielprojekte können nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Bilddaten werden zugeschnitten</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Bilddaten werden gedreht</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Bilddaten werden gespiegelt</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Es können maximal %1 Bilder geladen werden.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Während einer Berechnung können keine neue Bilddaten geladen werden.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Ladevorgang abgelehnt</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatische Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Weightmaps löschen</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Post Processing</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Projektdateien unvollständig.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Projektdateien sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>Projektdatei ist beschädigt.</source>
        <translation>Projektdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo-Speicherplatz</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>wird als 8-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>wird als 16-Bit .jp2 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>wird als 16-Bit .ppm gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unbekanntes Dateiformat:</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Bildbearbeiter</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Datei konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Hotpixel werden entfernt</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>dunkle Bereiche werden optimiert</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Weißabgleich wird berechnet</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Entrauschen wird berechnet</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Die Bilddatei konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passene Auflösung</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>Projektfehler: %1 Teil(e) des Projekts wurden nicht berücksichtigt</source>
        <translation>Projektfehler: %1 Teil(e) des Projekts wurden nicht berücksichtigt</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>Brelvio 5</translation>
    </message>
    <message>
        <source>VERSION_NORMAL</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bildausrichtung</source>
        <translation>Bildausrichtung</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Undo-Daten bereinigen</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Ladevorgang</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Belichtungsoptimierung</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>HDR Erzeugung</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Verlauf aktualisieren</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Bilder laden</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Leertaste zum stoppen</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Geisterbild Optimierung wird durchgeführt</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Vorschaubilder werden erzeugt</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Galerie wird erstellt</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Bitte einen Moment Geduld</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>ESC zum abbrechen</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>verbleibende Berechnungszeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Voreinstellungen des Zusammenführungsverfahrens</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättungsstufe des gewählten Verfahrens</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Schwarz-Weißpunkt Methode</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Wie Schwarz- und Weißpunkt des HDR-Bildes bestimmt werden</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>gewogener Schwarz-Weißpunkt</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Schwarz- und Weißpunkt nach ihrer Häufigkeit gewichten</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Tiefenkarte invertieren</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Nah und fern der Tiefenkarte tauschen</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Tiefenkarte Glättung</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Wie stark die Tiefenkarte geglättet wird</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Die Tiefenkarte als Bild speichern</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR-Dynamik</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Steilheit und Lage der Tonkurve der Fusion</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Hochkontrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Die Dynamik auf hohen Kontrast einstellen</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Die Dynamik an die mittlere Helligkeit anpassen</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Die Dynamik stark komprimieren</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Die Tonkurve der Fusion</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Der Dynamikumfang der letzten Berechnung</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>Hier wählen Sie das Verfahren, mit dem die Belichtungen zum HDR-Bild zusammengeführt werden, und seine Einstellungen.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>sehr weich</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamik: nur im Vollbild-Modus</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamik:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR-Dynamik Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und das Ergebnis an Photoshop Elements zurückgeben</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Die Übergabe abbrechen und das Programm schließen</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR-Fusions Profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Ein gespeichertes Fusionsprofil laden</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Die aktuellen Einstellungen als Profil speichern</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Das gewählte Profil löschen</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Profildateien in die Profilsammlung übernehmen</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Die aktuellen Einstellungen in eine Profildatei schreiben</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR Methode</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Diskrete oder integrale Fusion</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Diskrete Fusion (32 Bit)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integrale Fusion (64 Bit, Ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Die Art der Aufnahme, nach der die integrale Fusion gewichtet</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metrik: Tageslicht</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metrik: Landschaft</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metrik: blaue Stunde</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metrik: Architektur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metrik: Innenraum</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metrik: Nachtaufnahme</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metrik: Innen &amp; Außen</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Diskrete Fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integrale Fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Diskrete oder integrale Fusion</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Profil laden</source>
        <translation>Profil laden</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; kann nicht gelesen werden.</source>
        <translation>Das Profil &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht geschrieben werden.</source>
        <translation>Das Profil &apos;%1&apos; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Profil benennen</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Vergeben Sie einen Profil-Namen:</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Keine Profile aktiv</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Es ist kein Profil zum Löschen aktiviert.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Löschen eines Profiles</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Wollen Sie das Profil &apos;%1&apos; löschen?</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Importierte Profile</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Nicht importierte Profile</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Fehlercode</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>Profil existiert bereits</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Profile importieren</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Kein Profil aktiv</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Es ist kein Profil zum Export aktiviert.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MeinProfil</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Fusionsprofil exportieren</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Geisterbilder bewegter Motive automatisch entfernen</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Automatisch optimieren</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Verfahren und Intensität der Geisterbildkorrektur suchen</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokal</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Geisterbilder kachelweise statt im ganzen Bild erkennen</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art des Motivs der lokalen Erkennung</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landschaft/Himmel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Straßen/Gebäude</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Menschen/Tiere</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sportwagen/Feuer</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>schwach</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Wie stark die Korrektur in das Bild eingeht</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie empfindlich Geisterbilder erkannt werden</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Geisterbildkorrektur für Panoramen</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>automatische Geisterbildkorrektur aktivieren?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>automatische Geisterbildkorrektur deaktivieren?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Automatische Geisterbild-Optimierung</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Es wird empfohlen die Optimierung der Geisterbildkorrektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanz Distanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanz Distanz normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanz Distanz weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanz Distanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanz Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanz Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanz Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>lineare Luminanz scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>lineare Luminanz weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>lineare Luminanz sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Luminanz-Schärfe scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Luminanz-Schärfe weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Luminanz-Schärfe sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Farb-Schärfe scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Farb-Schärfe weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Farb-Schärfe sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Dia-Scan scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Dia-Scan normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Dia-Scan weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Dia-Scan sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Dia-Scan Intensiv scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Dia-Scan Intensiv normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Dia-Scan Intensiv weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Dia-Scan Intensiv sehr weich</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminanz Distanz</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Farbmix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminanz Entropie</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminanz RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>lineare Luminanz</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Luminanz-Schärfe</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Farb-Schärfe</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Dia-Scan</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Dia-Scan Intensiv</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo-Anpassung</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Entrauschung</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nacht-Tag</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>scharf</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius der Gewichtung</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Wie stark Halos an Kanten ausgeglichen werden</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Wie stark das Rauschen der dunklen Belichtungen gemindert wird</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Verschiebt die Gewichte zu den dunklen oder hellen Belichtungen</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Wie weich die Übergänge zwischen den Belichtungen sind</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Der Mittelwert aller Belichtungen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Gewichtet jede Belichtung nach ihrem Informationsgehalt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Gewichtet nach dem Abstand zur mittleren Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Gewichtet die Farbkanäle getrennt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Entropie der Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Helligkeit und Farbe gemeinsam</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Lineare Gewichtung der Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Bevorzugt die schärfste Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Bevorzugt die farbschärfste Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Für gescannte Dias</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Für gescannte Dias mit starkem Kontrast</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
</TS>
