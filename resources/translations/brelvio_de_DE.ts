<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window Title</source>
        <translation>RAW-Anpassung</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Unbearbeitet</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Werte auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Wendet die Einstellungen auf alle Bilder der Belichtungsreihe an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Einstellungen anzuwenden.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profile (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Werte auf die im Profil gespeicherten zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kameraprofile: gespeicherte Einstellungen je Kamera und ISO-Wert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die aktuellen Werte im gewählten Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der Kamera dieser Belichtungsreihe.</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Sollen die Einstellungen gespeichert werden?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Soll das Profil gespeichert werden?</translation>
    </message>
    <message>
        <source>Das Profil "%1" konnte nicht gespeichert werden.</source>
        <translation>Das Profil "%1" konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptions</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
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
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Vorschaumodus: an – die Vorschau wird schnell auf dem verkleinerten Vorschaubild berechnet; aus – auf dem Bild in voller Größe.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Glatte Darstellung: das gezoomte Bild wird geglättet angezeigt.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom: vom eingepassten Bild bis zu zehn Bildschirmpixeln pro Bildpixel; Mausrad und Doppelklick zoomen ebenfalls.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Bereich zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</translation>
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
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Raster über der Vorschau ein, um Linien auszurichten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Nimmt die Referenzfarbe des Weißabgleichs aus der Vorschau auf</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Referenzfarbe zurück</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Werte dieses Bereichs auf ihre Standardwerte zurück</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Alle Bereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Nur den Bereich %1 anzeigen</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Masterbild</translation>
    </message>
</context>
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
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Berechne Rotate-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Berechne Verschiebungs-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Berechne Zoom-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Berechne Detail-Bildausrichtung</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Berechne Mikrodetail-Bildausrichtung</translation>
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
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Drei (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Fünf (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neun (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage</source>
        <translation>wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe fehlt im Projekt</source>
        <translation>Die Belichtungsreihe fehlt im Projekt</translation>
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
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Staub- und Kratzerretusche</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Korrektur löschen</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Korrektureinheiten</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selektierter Bereich</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Soll die ausgewählte Korrektur wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Sollen alle Korrekturen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Besten Quellbereich automatisch suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Ausgewählte Korrektur löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Alle Korrekturen löschen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Neue Korrektur: der nächste Klick ins Bild setzt sie</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Quellbereiche aller Korrekturen neu suchen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Alle Quellbereiche anzeigen</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Variationsbild anzeigen: macht Staub und Kratzer sichtbar</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Korrekturen im Bild anwenden</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der ausgewählten Korrektur</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke des Variationsbildes</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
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
        <source>Texturen werden beim ersten Gebrauch gezeichnet: %1 Dateien</source>
        <translation>Texturen werden beim ersten Gebrauch gezeichnet: %1 Dateien</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Web-Animation speichern...</translation>
    </message>
    <message>
        <source>Video-Animation speichern...</source>
        <translation>Video-Animation speichern...</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Erstellt mit</translation>
    </message>
    <message>
        <source>Der Bildordner konnte nicht angelegt werden.</source>
        <translation>Der Bildordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Die Einzelbilder der Animation konnten nicht gespeichert werden.</source>
        <translation>Die Einzelbilder der Animation konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden.</source>
        <translation>Die Web-Animation konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>Das Video konnte nicht gespeichert werden.</translation>
    </message>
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
        <source>Beispiel: Atrium</source>
        <translation>Beispiel: Atrium</translation>
    </message>
    <message>
        <source>Beispiel: Schreibtisch</source>
        <translation>Beispiel: Schreibtisch</translation>
    </message>
    <message>
        <source>Beispiel: Mount Tamalpais</source>
        <translation>Beispiel: Mount Tamalpais</translation>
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
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Nicht genug Arbeitsspeicher vorhanden.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export nicht möglich</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Beispielprojekte können nicht exportiert werden.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Der Exportordner &quot;%1&quot; ist kein privater Ordner dieses Benutzers. Es wurde nichts gespeichert.</source>
        <translation>Der Exportordner &quot;%1&quot; ist kein privater Ordner dieses Benutzers. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben werden.</source>
        <translation>Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben werden.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Tiefenkarte wird gespeichert</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert.</source>
        <translation>Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Die Rückseitenform %1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert.</source>
        <translation>Die Rückseitenform %1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Zu wenig Speicher für den VRML-Export verfügbar.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Belichtungsreihe exportieren...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Belichtungsreihe erzeugen...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Belichtungsreihe wird erzeugt.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe kann nur als .tif (8 Bit) oder .tiff (16 Bit) exportiert werden:</source>
        <translation>Die Belichtungsreihe kann nur als .tif (8 Bit) oder .tiff (16 Bit) exportiert werden:</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild vorhanden.</source>
        <translation>Kein Ergebnisbild vorhanden.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Automatisch öffnen</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte: es wurde nichts gespeichert.</source>
        <translation>Die Belichtungsreihe hat keine Tiefenkarte: es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Dieses Addon ist nicht kompatibel zu</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Dieses Addon benötigt mindestens die Programmversion</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Ihre Programmversion ist</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht importiert:</source>
        <translation>Das Addon wurde nicht importiert:</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert. Es wurde nichts verändert.</source>
        <translation>Dieses Addon ist bereits installiert. Es wurde nichts verändert.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname der Effektdatei:</source>
        <translation>Ungültiger Dateiname der Effektdatei:</translation>
    </message>
    <message>
        <source>Ungültiger Name der Voreinstellungen:</source>
        <translation>Ungültiger Name der Voreinstellungen:</translation>
    </message>
    <message>
        <source>Der Ordner liegt nicht im Ordner des Addons:</source>
        <translation>Der Ordner liegt nicht im Ordner des Addons:</translation>
    </message>
    <message>
        <source>Das Addon enthält eine Verknüpfung:</source>
        <translation>Das Addon enthält eine Verknüpfung:</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht kopiert werden:</source>
        <translation>Folgende Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Addon importiert</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Das Addon wurde erfolgtreich importiert.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>NEUSTART erforderlich:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Es konnten keine importierten Addons gefunden werden.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Wollen Sie das Addon wirklich entfernen?</translation>
    </message>
    <message>
        <source>Für dieses Addon wurde keine gültige Indexdatei gefunden. Es wurde nichts entfernt.</source>
        <translation>Für dieses Addon wurde keine gültige Indexdatei gefunden. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Die Indexdatei nennt eine Datei außerhalb des Addon-Ordners. Es wurde nichts entfernt.</source>
        <translation>Die Indexdatei nennt eine Datei außerhalb des Addon-Ordners. Es wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht entfernt werden:</source>
        <translation>Folgende Dateien konnten nicht entfernt werden:</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Addon entfernt</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Das Addon wurde erfolgtreich entfernt.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Addon</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>erfordert</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>veränderte Dateien wurden festgestellt.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>NEUSTART erforderlich</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Aktivierung</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deaktivierung</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Addon Information</translation>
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
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch (US)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Speicherformate</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatiken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Einstellungen auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Nicht übernommene Änderungen verwerfen und das Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen und speichern</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU Beschleunigung</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL nicht verfügbar</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Pfad auswählen</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Ergebnisbilder</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Standardpfade</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR Gamma-Wert</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR-Gamma in der Bildanzeige</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma Optionen</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Anzeigesprache</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Erfordert einen Neustart des Programms.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>OpenCL verwenden</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>ToolTips aktivieren</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>ToolTips</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo-Speicherung</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximale Undo-Stufen</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimal freier Speicherplatz</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 Pixel</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Exportdateien im Originalpfad speichern</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Die Datei für das externe Programm wird im Ordner des Ausgangsbildes gespeichert, mit Präfix und Suffix im Namen.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Präfix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Datei-Suffix:</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Externe Programme</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>SCA (Smart Colorspace Adaption) verwenden</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (erhöhte Berechnungszeit)</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminanzkonvertierung</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>kleine Datei</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimiertes Jpeg</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Progressive Jpeg speichern</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>Tiff</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>nicht komprimiert</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>Packbits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primäre Anzeige</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Erste Bildanzeige:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR-Bild</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>HDR-Algorithmen</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>HDR-Algorithmen zurücksetzen</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-Processing</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Körnungs-Engine auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Sicherheitsabfragen</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Sicherheitsabfragen immer anzeigen</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatische Undo-Punkte</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatischen Undo-Punkt vor der RAW-Entwicklung</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatischen Undo-Punkt vor dem HDR-Painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatischen Undo-Punkt vor dem selektiven Zeichnen</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Bildvorbereitung</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Bildvorbereitung bei Import anzeigen</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Bilddatenbrowser / Stapelverarbeitung</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert, mit dem HDR-Bilder angezeigt und weiterverarbeitet werden (0.1 bis 9.9).</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet den HDR-Gamma-Wert auch in der Bildanzeige an.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Berechnungen auf der Grafikkarte (OpenCL) ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Zeigt diese Hinweise an, wenn die Maus über einem Element ruht.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Punkte mit dem Projekt; die Projektdatei wird dadurch größer.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Die höchste Anzahl an Undo-Punkten; ältere werden gelöscht.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>So viel Speicherplatz bleibt mindestens frei; ältere Undo-Punkte werden dafür gelöscht.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Die Vorschau zeigt jedes Bildpixel als ein Bildschirmpixel.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Eine kleine Vorschau für schnelle Rückmeldung.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Die Größe der Vorschau in Megapixeln.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Das Dateiformat, in dem das Ergebnis an externe Programme übergeben wird.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text vor dem Dateinamen der Exportdatei.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text hinter dem Dateinamen der Exportdatei.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Das Programm, an das Ergebnisbilder übergeben werden.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Standardordner für Projekte; leer: der zuletzt benutzte Ordner.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Standardordner für Belichtungsreihen; leer: der zuletzt benutzte Ordner.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Standardordner für Einzelbilder; leer: der zuletzt benutzte Ordner.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Standardordner für Ergebnisbilder; leer: der zuletzt benutzte Ordner.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität gespeicherter JPEG-Dateien: höher ergibt größere Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimierte Huffman-Tabellen: etwas kleinere Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Progressive JPEG-Dateien bauen sich beim Laden schrittweise auf.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Die verlustfreie Kompression gespeicherter TIFF-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Die Kompressionsstufe gespeicherter PNG-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Interlaced PNG-Dateien bauen sich beim Laden schrittweise auf.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welches Bild nach dem Laden zuerst angezeigt wird.</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Setzt die HDR-Algorithmen bei einem neuen Projekt auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Setzt die Körnung bei einem neuen Projekt auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor Aktionen nach, die Daten löschen oder ersetzen.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Legt vor der RAW-Entwicklung einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Legt vor dem Malen der Gewichtungen einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Legt vor der Sensorfehlerkorrektur einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Legt vor dem selektiven Zeichnen einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Zeigt beim Import von Bildern die Bildvorbereitung an.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Öffnet den Bilddatenbrowser im zuletzt genutzten Ordner.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Bezieht Unterordner standardmäßig ein.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache gilt nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Das Abschalten der Sicherheitsabfragen ist gefährlich.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Ein externes Programm war dieses Programm selbst und wurde entfernt.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist kein ausführbares Programm.</source>
        <translation>Die gewählte Datei ist kein ausführbares Programm.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;p&gt;&lt;b&gt;Programm&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Standardpfade: die Ordner, in denen Dateidialoge je nach Art der Datei beginnen. Ein leeres Feld: der zuletzt benutzte Ordner.&lt;/p&gt;&lt;p&gt;Sprache: wirkt nach einem Neustart. OpenCL: Berechnungen auf der Grafikkarte.&lt;/p&gt;&lt;p&gt;Export: das Format und der Name der Datei, die ein externes Programm erhält, und bis zu vier externe Programme, von denen eines gewählt ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;ToolTips&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Kurze Hinweise zu einem Element, solange die Maus darauf ruht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Der HDR-Gamma-Wert bestimmt, wie hell HDR-Bilder umgerechnet werden; auf Wunsch gilt er auch in der Bildanzeige.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Undo-Punkte halten Zwischenstände fest. Die höchste Anzahl und der mindestens freie Speicherplatz begrenzen sie; ältere Punkte werden dann gelöscht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Previewgröße&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Vorschau wird in der gewählten Größe berechnet: in Megapixeln, pixelgenau (1:1) oder klein und schnell.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Speicherformate&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Einstellungen, mit denen Ergebnisbilder als JPEG, TIFF und PNG gespeichert werden: Qualität, Kompression und Aufbau der Datei.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatiken&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Was das Programm selbst tut: welches Bild nach dem Laden erscheint, was ein neues Projekt zurücksetzt, ob vor gefährlichen Aktionen gefragt wird, vor welchen Werkzeugen ein Undo-Punkt entsteht und wie Bildvorbereitung und Bilddatenbrowser starten.&lt;/p&gt;</translation>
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
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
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
        <source>Texturen</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web-Animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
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
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Tiefenkarte speichern</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Neuberechnung</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Belichtungsreihe erzeugen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Bild einladen</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Zeige </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Soll '%1' wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' ist schreibgeschützt.
Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Der Ordner konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>File not found.
Please verify the correct file name was given.</source>
        <translation>Die Datei wurde nicht gefunden.
Bitte den Dateinamen prüfen.</translation>
    </message>
    <message>
        <source>Directory not found.
Please verify the correct directory name was given.</source>
        <translation>Der Ordner wurde nicht gefunden.
Bitte den Ordnernamen prüfen.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Brelvio Projektdatei</translation>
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
    <name>CExposureDock</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Eigene Gewichtung</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleiche Gewichtung</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Gewichtung nach Helligkeit</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Gewichtung nach Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Gewichtung nach Helligkeit und Übereinstimmung</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wie die globalen Gewichte auf die Bilder der Belichtungsreihe verteilt werden.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Bild der Belichtungsreihe ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Belichtungsreihe&lt;/b&gt;&lt;p&gt;Die Bilder der geöffneten Belichtungsreihe mit ihren Gewichten. Klicken Sie ein Vorschaubild an, um das Bild oder seine Gewichtung anzuzeigen; das farbige Feld wählt das Bild zum Malen der Gewichte.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Bild anzeigen; ein zweiter Klick zeigt wieder das Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtung des Bildes anzeigen.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Farbe zum Malen der Gewichtung dieses Bildes wählen.</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Dieses Bild als Master setzen.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetisch</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Synthetisches Bild, aus dem Master abgeleitet.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Globales Gewicht</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild in das Ergebnis eingeht.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Belichtungswert</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtung dieses Bildes nachträglich ändern.</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>synthetisches Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>CExifDock</name>
    <message>
        <source>GPS-Position auf einer Karte öffnen</source>
        <translation>GPS-Position auf einer Karte öffnen</translation>
    </message>
    <message>
        <source>tooltip GPS-Position auf einer Karte öffnen</source>
        <translation>Öffnet die Aufnahmeposition des Master-Bildes auf einer Karte im Browser.</translation>
    </message>
</context>
<context>
    <name>CHistogramDock</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>kumulativ</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Kurve der Helligkeit zeigen.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Kurve des Rotanteils zeigen.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Kurve des Grünanteils zeigen.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Kurve des Blauanteils zeigen.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Summenhistogramm zeigen.</translation>
    </message>
</context>
<context>
    <name>CHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>History löschen</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Ergebnisse aus Bildern zeigen.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Gespeicherte Projekte zeigen.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Nur Einträge dieses Zeitraums zeigen.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Alle Einträge des Verlaufs löschen.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Einträge automatisch durchblättern.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Verlauf schließen.</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>History löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle History Einträge endgültig löschen?</translation>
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
        <source>keine Einträge gefunden</source>
        <translation>keine Einträge gefunden</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Hinzugefügt</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-Processing Filter</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>gewählte Filter</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>keine Parameter verfügbar</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Verfahren: ein Doppelklick fügt eines zu den gewählten Filtern hinzu.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter für die Nachbearbeitung: suchen, nach Wichtigkeit filtern, mit Doppelklick hinzufügen.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Filter jeder Wichtigkeit zeigen.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Nur die wichtigsten Filter zeigen.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Nur Filter mittlerer Wichtigkeit zeigen.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Nur selten gebrauchte Filter zeigen.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Filter nach Namen suchen.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts in Prozent.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Textur auswählen.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Den Regler als Vorschau durchlaufen lassen.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Bereiche des Effekts bearbeiten.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Bereiche kopieren.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Bereiche einfügen.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Bereich-Vorlage wählen.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Alle Geometrien dieses Effekts entfernen. Der Effekt selbst bleibt in der Liste „gewählte Filter“; ihn entfernt ein Doppelklick auf seine Zeile oder „entfernen“ in deren Kontextmenü.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Alle gewählten Filter einschalten</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Alle Filter bis zum ausgewählten einschalten, die übrigen aus</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Nur den ausgewählten Filter einschalten</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Alle gewählten Filter ausschalten</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die gewählten Filter in der Reihenfolge ihrer Berechnung: Haken schaltet einen Filter ein oder aus, Ziehen ordnet um, Doppelklick entfernt.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Die Filter rechnen über den linken und rechten Bildrand hinweg (360-Grad-Panorama).</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Radius des gewählten Reglers im Bild anzeigen</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Operator entfernen</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Alle Operatoren entfernen</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Sollen alle Operatoren aus der Liste entfernt werden?</translation>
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
        <source>Layer Effekt: </source>
        <translation>Ebeneneffekt: </translation>
    </message>
    <message>
        <source>Dieser Operator ist nicht verfügbar; er bleibt unverändert in der Liste.</source>
        <translation>Dieser Operator ist nicht verfügbar; er bleibt unverändert in der Liste.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe läuft nur im Vorschaumodus. Vorschaumodus jetzt einschalten?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Geometrien einfügen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Alle Geometrien löschen</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Sollen alle Geometrien für diesen Effekt entfernt werden?</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Kurve speichern</translation>
    </message>
    <message>
        <source>Kurve laden</source>
        <translation>Kurve laden</translation>
    </message>
    <message>
        <source>Kurven (*.ini)</source>
        <translation>Kurven (*.ini)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ebenenmodus %1</source>
        <translation>Ebenenmodus %1</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Lupe: links das HDR-Ergebnis, rechts das fertige Bild, beide in Originalgröße. Ein Klick wechselt die Teilung, %1 hält die Lupe an ihrer Stelle fest.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lichtwirkung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Wie das Tonemapping das Licht der Szene wiedergibt</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Helle Szene bei Tageslicht</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Gedämpftes Licht der Dämmerung</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Dunkle Szene bei Nacht</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detailschutz</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Details beim Tonemapping</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>intelligenter Farbraum (SCA)</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Wie das Tonemapping den Farbraum an das Bild anpasst</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Keine Anpassung, Anpassung an den Bildmittelwert oder eine Anpassung für jedes Pixel</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>inaktiv</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Bildmittelwert</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Die Anpassungskarte an Stelle des Ergebnisses zeigen</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und das Ergebnis an Lightroom zurückgeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und das Ergebnis an Photoshop zurückgeben</translation>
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
        <source>Farbtonungen</source>
        <translation>Farbtonungen</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Das Bild mit einer Farbe tonen</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web-Animationen</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Die Bearbeitung als Animation für eine Webseite speichern</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Jpg-Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Web-Animation speichern</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR-Fusions Profile</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusions Profile</source>
        <translation>Gespeicherte Profile der HDR-Fusion</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR Algorithmen</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>Art der Fusion, Szenario und Algorithmus der HDR-Berechnung</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Informations-Assistent</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Welche Sonderfunktionen noch eingeschaltet sind</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Grauwandlung</translation>
    </message>
    <message>
        <source>tooltip Grauwandlung</source>
        <translation>Schwarzweiß-Umwandlung durch einen Farbfilter</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Filmtyp</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Das Aussehen eines analogen Films</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Struktur-Assistent</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Strukturen im Bild erkennen und betonen</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimierungs-Assistent</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatische Optimierungen, die Ihre Korrekturen lernen</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimale Entrauschung</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Entrauscht das Bild automatisch mit der für dieses Bild berechneten Stärke</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>schwächer</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stärker</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Ihre Abweichung von der optimalen Entrauschung; die helle Marke zeigt das Optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimaler Tonwert</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Gleicht Helligkeit und Tonwerte automatisch aus</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Ihre Abweichung vom optimalen Tonwert; die helle Marke zeigt das Optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimale Klarheit</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Verstärkt den lokalen Kontrast automatisch</translation>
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
        <source>tooltip Klarheit Slider</source>
        <translation>Ihre Abweichung von der optimalen Klarheit; die helle Marke zeigt das Optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimale Dynamik</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Passt die Farbdynamik automatisch an</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Ihre Abweichung von der optimalen Farbdynamik; die helle Marke zeigt das Optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimale Schärfe</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärft das fertige Bild automatisch nach</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Ihre Abweichung von der optimalen Schärfe; die helle Marke zeigt das Optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimierungstyp: natürlich</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimierungstyp: brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimierungstyp: fein</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimierungstyp: weich</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimierungstyp: intensiv</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimierungstyp: gedeckte Farben</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimierungstyp: High Key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimierungstyp: Low Key</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Varianten der Optimierungstypen vergleichen</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Die Art, in der die Optimierungen das Bild gestalten</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Alle gelernten Trends vergessen und die Deckkraft auf 100 % setzen</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Alle fünf Optimierungen mit ihren gelernten Trends einschalten</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Alle abschalten</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Alle fünf Optimierungen ausschalten</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Wie stark die Optimierungen insgesamt wirken</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Alle Trends löschen?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Sollen alle Trends gelöscht werden?</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>tooltip Filmkorn</source>
        <translation>Natürliches und fraktales Korn</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>lokale Anpassungen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Anpassungen auf gemalte Bereiche beschränken</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Kratzer/Sensorverunreinigungen</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Kratzer und Sensorflecken entfernen</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finalisieren</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Das Ergebnis mit den Assistenten fertigstellen</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Das Ergebnis mit einzelnen Filtern bearbeiten</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;b&gt;Expertenmodus&lt;/b&gt;&lt;p&gt;Hier wird das HDR-Ergebnis fertiggestellt: im Modus Finalisieren mit den Assistenten, im Modus Experte mit einzelnen Filtern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Der Abspielknopf eines Reglers zeigt dessen Wirkung als Animation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;Im 360-Grad-Panoramamodus wirken die Filter über den linken und rechten Rand hinweg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organisch</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Himmel/Wolken</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blauer Himmel</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Wolken/Nebel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Holz/Steine</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Beton/Wolken</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Wasser/Himmel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Wolken/Gischt</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blüten</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>grünes Laub</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>Herbstlaub</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/Steine</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Schnee/Wolken</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>hohe Schärfe</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>mittlere Schärfe</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>geringe Schärfe</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>kräftige Farbe</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normale Farbe</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>gringe Farbe</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Farbfilter zurücksetzen: keine Filterwirkung</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Ohne Farbfilter: alle Farben gleich hell</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Rotfilter: dunkler Himmel, helle Haut, starker Kontrast</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orangefilter: dunklerer Himmel, weniger Sommersprossen</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Gelbfilter: sanft abgedunkelter Himmel, betonte Wolken</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grünfilter: helles Laub, natürliche Hauttöne</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyanfilter: helles Wasser und heller Himmel</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blaufilter: heller Himmel, dunkle Rottöne, Dunst betont</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violettfilter: dunkles Grün, helle Blau- und Rottöne</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton des Farbfilters der Schwarzweiß-Umwandlung</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Farbfilters</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landschaft: Pflanzen, blauer Himmel, Wolken und Nebel</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Altstadt: Himmel, Holz und Stein, Beton und Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strand: Sand, Wasser und Himmel, Wolken und Gischt</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Blumen: Himmel, Blüten und Pflanzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Wald: grünes Laub, Herbstlaub, Himmel und Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Wüste: Sand und Steine, Pflanzen, Himmel und Wolken</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Schneeberge: Schnee und Wolken, blauer Himmel, Pflanzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Schärfe: Bereiche hoher, mittlerer und geringer Schärfe</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Helligkeit: Lichter, Mitteltöne und Schatten</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Farbe: kräftige, normale und geringe Farbsättigung</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Die erkannten Klassen in ihren Markierungsfarben zeigen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Alle Klassen auf 0 % setzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Alle Klassen auf 100 % setzen</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Wie stark diese Klasse an der Bearbeitung teilnimmt</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der Klassengrenzen</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Alle Filmtypen im Vergleich zeigen</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Keinen Filmtyp anwenden</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor der Nachbearbeitung anwenden (sonst danach)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach der Nachbearbeitung anwenden</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Wie stark der Filmtyp wirkt</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Wie viel Filmkorn der Filmtyp hinzufügt</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Filmkorn wie bei analogem Film</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Natürliches Filmkorn zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Natürliches Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natürliches Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Ein neues Kornmuster würfeln</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Form der Körner</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Filmempfindlichkeit: je höher, desto kräftiger das Korn</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Größe der Körner</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Wirkungsbereich</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn nur in den Lichtern</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn nur in den Schatten</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Fraktales Filmkorn zurücksetzen</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Fraktales Filmkorn ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fraktales Filmkorn</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Filmempfindlichkeit des fraktalen Korns</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Feinheit des fraktalen Korns</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zum Filmtyp wechseln</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Fotofilm aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Filmtyp abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zum Optimierungs-Assistenten wechseln</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimierungs-Assistent aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Alle Optimierungen abschalten</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zum natürlichen Filmkorn wechseln</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natürliches Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Natürliches Filmkorn zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zum fraktalen Filmkorn wechseln</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fraktales Korn aktiv</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Fraktales Filmkorn zurücksetzen</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>keine Sonderfunktionen aktiv</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithmus</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Alle Metriken im Vergleich zeigen</translation>
    </message>
    <message>
        <source>Tooltip HDR-Algorithmen Browser Button</source>
        <translation>Alle HDR-Algorithmen im Vergleich zeigen</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>Der Algorithmus, mit dem die Belichtungen zusammengefügt werden</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Alle Fusions-Profile im Vergleich zeigen</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Ein gespeichertes Fusions-Profil laden</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Lokale Anpassungen öffnen</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Masken malen, die Anpassungen auf Bildbereiche beschränken</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Lokale Anpassungen anwenden oder nicht</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Lokale Anpassungen vor der letzten Optimierung anwenden</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster Öffnen</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Kratzer und Sensorflecken mit Stempeln entfernen</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Die Stempelkorrekturen anwenden oder nicht</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filter zeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>nur Panorama-Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>keine Filter zeigen</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>hinzufügen</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Farbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild anklicken</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>eigene</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>verdichten</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark verdichten</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>überspreizen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>künstlerisch</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>eigene</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>gleichmäßig</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>gleichmäßig gering</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme aussparen</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Extreme schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Mitte betont</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in eine Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tonemapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tonemapping Fattal: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Radius</source>
        <translation>Tonemapping Fattal: stellt Radius ein.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensität</translation>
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
        <source>tooltip TM Fattal Intensität</source>
        <translation>Tonemapping Fattal: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Lichtkompression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Lichtkompression</source>
        <translation>Tonemapping Fattal: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Makrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Makrodetail</source>
        <translation>Tonemapping Fattal: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Mikrodetail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Mikrodetail</source>
        <translation>Tonemapping Fattal: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Maskierung</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Maskierung</source>
        <translation>Tonemapping Fattal: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie der Effekt mit dem Bild darunter gemischt wird.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Bereiche, auf die der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tonemapping Mittelwert</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tonemapping Mittelwert: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Radius</source>
        <translation>Tonemapping Mittelwert: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Intensität</source>
        <translation>Tonemapping Mittelwert: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Lichtkompression</source>
        <translation>Tonemapping Mittelwert: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Makrodetail</source>
        <translation>Tonemapping Mittelwert: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Mikrodetail</source>
        <translation>Tonemapping Mittelwert: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Maskierung</source>
        <translation>Tonemapping Mittelwert: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tonemapping Mittelwert-Exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tonemapping Mittelwert-Exponent: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Radius</source>
        <translation>Tonemapping Mittelwert-Exponent: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Intensität</source>
        <translation>Tonemapping Mittelwert-Exponent: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Lichtkompression</source>
        <translation>Tonemapping Mittelwert-Exponent: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Makrodetail</source>
        <translation>Tonemapping Mittelwert-Exponent: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Mikrodetail</source>
        <translation>Tonemapping Mittelwert-Exponent: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Maskierung</source>
        <translation>Tonemapping Mittelwert-Exponent: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tonemapping Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tonemapping Sigmoid: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Radius</source>
        <translation>Tonemapping Sigmoid: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Intensität</source>
        <translation>Tonemapping Sigmoid: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Lichtkompression</source>
        <translation>Tonemapping Sigmoid: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Makrodetail</source>
        <translation>Tonemapping Sigmoid: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Mikrodetail</source>
        <translation>Tonemapping Sigmoid: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Maskierung</source>
        <translation>Tonemapping Sigmoid: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tonemapping Surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tonemapping Surreal: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Radius</source>
        <translation>Tonemapping Surreal: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Intensität</source>
        <translation>Tonemapping Surreal: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Lichtkompression</source>
        <translation>Tonemapping Surreal: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Makrodetail</source>
        <translation>Tonemapping Surreal: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Mikrodetail</source>
        <translation>Tonemapping Surreal: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Maskierung</source>
        <translation>Tonemapping Surreal: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tonemapping Intensiv</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Tonemapping Intensiv: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Radius</source>
        <translation>Tonemapping Intensiv: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Intensität</source>
        <translation>Tonemapping Intensiv: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Lichtkompression</source>
        <translation>Tonemapping Intensiv: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Makrodetail</source>
        <translation>Tonemapping Intensiv: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Mikrodetail</source>
        <translation>Tonemapping Intensiv: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Maskierung</source>
        <translation>Tonemapping Intensiv: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tonemapping Farbkonstanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Tonemapping Color Constancy: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Radius</source>
        <translation>Tonemapping Color Constancy: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Intensität</source>
        <translation>Tonemapping Color Constancy: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Lichtkompression</source>
        <translation>Tonemapping Color Constancy: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Makrodetail</source>
        <translation>Tonemapping Color Constancy: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Mikrodetail</source>
        <translation>Tonemapping Color Constancy: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Maskierung</source>
        <translation>Tonemapping Color Constancy: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iter Tonemapping Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Iter Tonemapping Kontrast: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Radius</source>
        <translation>Iter Tonemapping Kontrast: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Intensität</source>
        <translation>Iter Tonemapping Kontrast: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Lichtkompression</source>
        <translation>Iter Tonemapping Kontrast: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Makrodetail</source>
        <translation>Iter Tonemapping Kontrast: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Mikrodetail</source>
        <translation>Iter Tonemapping Kontrast: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Maskierung</source>
        <translation>Iter Tonemapping Kontrast: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iter Tonemapping Brillanz</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Iter Tonemapping Brillanz: bringt den großen Helligkeitsumfang des HDR-Bildes auf den Bildschirm und Druck.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Radius</source>
        <translation>Iter Tonemapping Brillanz: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Intensität</source>
        <translation>Iter Tonemapping Brillanz: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Lichtkompression</source>
        <translation>Iter Tonemapping Brillanz: stellt Lichtkompression ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Makrodetail</source>
        <translation>Iter Tonemapping Brillanz: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Mikrodetail</source>
        <translation>Iter Tonemapping Brillanz: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Maskierung</source>
        <translation>Iter Tonemapping Brillanz: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Entrauschen Farbwolken</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entrauschen Farbwolken: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Entrauschen Farbwolken: stellt Radius ein.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Entrauschen Farbwolken: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Entrauschen Farbwolken: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Entrauschen (Banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Entrauschen (Banding): verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Entrauschen (Banding): stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Entrauschen (Banding): stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Entrauschen (Banding): die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Kantenverstärker: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Kantenverstärker: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation>Kantenverstärker: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Kantenverstärker: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Kantenverstärker: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Farbton Kantenverstärker</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Farbton Kantenverstärker: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Farbton Kantenverstärker: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Farbton Kantenverstärker: stellt Makrodetail ein.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Farbton Kantenverstärker: stellt Mikrodetail ein.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Farbton Kantenverstärker: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärfen: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Schärfen: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Schärfen: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Schärfen Luminanz (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Schärfen Luminance (HD): verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Schärfen Luminance (HD): stellt Qualität ein.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Entrauschen (soften)</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Schärfen HD Gradient</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>adaptive Bildschärfe</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Verwacklungen reduzieren</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Bewegungsunschärfe reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Entrauschen (soften): glättet flache Bereiche und lässt Konturen unberührt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Schärfen HD Gradient: hebt den lokalen Kontrast der Konturen an und lässt flache Bereiche unberührt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>adaptive Bildschärfe: schärft entlang der lokalen Struktur, Kanten stärker als flache Bereiche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Verwacklungen reduzieren: schätzt die Unschärfe einer verwackelten Kamera aus dem Bild und verringert sie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Bewegungsunschärfe reduzieren: verringert die Unschärfe entlang der Richtung der gezogenen Linie.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefakte</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Rauschreduktion</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Verwacklung</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Feinheit</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Radius</source>
        <translation>Entrauschen (soften): stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Entrauschen (soften): stellt Konturen ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Entrauschen (soften): stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Entrauschen (soften): stellt Qualität ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Entrauschen (soften): die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Schärfen HD Gradient: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Schärfen HD Gradient: stellt Konturen ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Schärfen HD Gradient: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Schärfen HD Gradient: stellt Qualität ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Schärfen HD Gradient: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>adaptive Bildschärfe: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>adaptive Bildschärfe: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>adaptive Bildschärfe: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>adaptive Bildschärfe: stellt Artefakte ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>adaptive Bildschärfe: stellt Rauschreduktion ein.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>adaptive Bildschärfe: stellt Farbkorrektur ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Verwacklungen reduzieren: stellt Verwacklung ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Verwacklungen reduzieren: stellt Typ ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Verwacklungen reduzieren: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Verwacklungen reduzieren: stellt Feinheit ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Verwacklungen reduzieren: stellt Qualität ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Verwacklungen reduzieren: stellt Artefakte ein.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Verwacklungen reduzieren: stellt Rauschreduktion ein.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Bewegungsunschärfe reduzieren: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Bewegungsunschärfe reduzieren: stellt Richtung ein.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Bewegungsunschärfe reduzieren: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Entrauschen: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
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
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Entrauschen: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Entrauschen: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Entrauschen (Median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entrauschen (Median): verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Himmel entrauschen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Himmel entrauschen: verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Himmel entrauschen: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Himmel entrauschen: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Himmelfarbe</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Himmel entrauschen: Himmelfarbe auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Entrauschen (Min-Max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Entrauschen (Min-Max): verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Entrauschen (Iterativ)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Entrauschen (Iterativ): verbessert Schärfe und Rauschen des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Radius</source>
        <translation>Entrauschen (Iterativ): stellt Radius ein.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterationen</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>wenige</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>viele</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Iterationen</source>
        <translation>Entrauschen (Iterativ): stellt Iterationen ein.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Schärfe</source>
        <translation>Entrauschen (Iterativ): stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Maskierung</source>
        <translation>Entrauschen (Iterativ): die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Auflösen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Aufloesen: verändert die Geometrie des Bildes.</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Radius</source>
        <translation>Aufloesen: stellt Radius ein.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Zufall</source>
        <translation>Aufloesen: stellt Zufall ein.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Glättung</source>
        <translation>Aufloesen: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Drehung: verändert die Geometrie des Bildes.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Drehung: stellt Winkel ein.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Drehung: stellt Twist ein.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2-fach</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Drehung: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Zentrum</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Drehung: Zentrum im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Perspektive korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Perspektive korrigieren: verändert die Geometrie des Bildes.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>weniger</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>mehr</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Vertikal</source>
        <translation>Perspektive korrigieren: stellt Vertikal ein.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Horizontal</source>
        <translation>Perspektive korrigieren: stellt Horizontal ein.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zoom</source>
        <translation>Perspektive korrigieren: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zentrum</source>
        <translation>Perspektive korrigieren: Zentrum im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Linsenkorrektur: verändert die Geometrie des Bildes.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Linsenkorrektur: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Linsenkorrektur: Position im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag: verändert die Geometrie des Bildes.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Airbag: stellt Verzerrung ein.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Airbag: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Airbag: Position im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Nebel reduzieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Nebel reduzieren: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Nebel reduzieren: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Spitzlichter wiederherstellen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Spitzlichter wiederherstellen: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Stärke</source>
        <translation>Spitzlichter wiederherstellen: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Glättung</source>
        <translation>Spitzlichter wiederherstellen: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Kontrast</source>
        <translation>Spitzlichter wiederherstellen: stellt Kontrast ein.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Weißkorrektur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Weißkorrektur: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Weiß</source>
        <translation>Weißkorrektur: stellt Weiß ein.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Cyan</source>
        <translation>Weißkorrektur: stellt Cyan ein.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Magenta</source>
        <translation>Weißkorrektur: stellt Magenta ein.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Gelb</source>
        <translation>Weißkorrektur: stellt Gelb ein.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Schwarz</source>
        <translation>Weißkorrektur: stellt Schwarz ein.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Helligkeitsverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Helligkeitsverlauf: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Helligkeit</source>
        <translation>Helligkeitsverlauf: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Weichheit</source>
        <translation>Helligkeitsverlauf: stellt Weichheit ein.</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Position</source>
        <translation>Helligkeitsverlauf: die Linie Position; beide Enden ziehen.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Weiche Details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Weiche Details: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Glättung</source>
        <translation>Weiche Details: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Details</source>
        <translation>Weiche Details: stellt Details ein.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Maskierung</source>
        <translation>Weiche Details: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Randlicht-Verteilung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Randlicht-Verteilung: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Glättung</source>
        <translation>Randlicht-Verteilung: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Stärke</source>
        <translation>Randlicht-Verteilung: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Links</source>
        <translation>Randlicht-Verteilung: stellt Links ein.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Rechts</source>
        <translation>Randlicht-Verteilung: stellt Rechts ein.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Oben</source>
        <translation>Randlicht-Verteilung: stellt Oben ein.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Unten</source>
        <translation>Randlicht-Verteilung: stellt Unten ein.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Maskierung</source>
        <translation>Randlicht-Verteilung: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Dynamische Helligkeit: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Intensität</source>
        <translation>Dynamische Helligkeit: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Kompression</source>
        <translation>Dynamische Helligkeit: stellt Kompression ein.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatischer Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>automatischer Schwarz/Weißpunkt: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>gewogener Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>gewogener Schwarz/Weißpunkt: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spreizung</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>gewogener Schwarz/Weißpunkt: stellt Spreizung ein.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Helligkeit Kontrast Gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Helligkeit Kontrast Gamma: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Helligkeit</source>
        <translation>Helligkeit Kontrast Gamma: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Kontrast</source>
        <translation>Helligkeit Kontrast Gamma: stellt Kontrast ein.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Gamma Korrektur</source>
        <translation>Helligkeit Kontrast Gamma: stellt Gamma Korrektur ein.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Maskierung</source>
        <translation>Helligkeit Kontrast Gamma: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Licht/Schatten anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Licht/Schatten anpassen: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Lichter kappen</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Licht/Schatten anpassen: stellt Lichter abschneiden ein.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Tiefen kappen</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Licht/Schatten anpassen: stellt Schatten abschneiden ein.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Lichter anpassen</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Licht/Schatten anpassen: stellt Lichter anpassen ein.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Tiefen anpassen</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Licht/Schatten anpassen: stellt Schatten anpassen ein.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>manueller Schwarz/Weißpunkt: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Schwarzpunkt</source>
        <translation>manueller Schwarz/Weißpunkt: stellt Schwarzpunkt ein.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Weißpunkt</source>
        <translation>manueller Schwarz/Weißpunkt: stellt Weißpunkt ein.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignettierung: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Intensität</source>
        <translation>Vignettierung: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Schärfe</source>
        <translation>Vignettierung: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Seitenverhältnis</source>
        <translation>Vignettierung: stellt Seitenverhältnis ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Position</source>
        <translation>Vignettierung: Position im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Farbton</source>
        <translation>Vignettierung: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Gradationskurve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Gradationskurve: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve Gradationskurve</source>
        <translation>Gradationskurve: die Kurve Gradationskurve gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Graustufenumwandlung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Graustufenumwandlung: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Graustufenumwandlung: stellt Rotanteil ein.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Graustufenumwandlung: stellt Gelbanteil ein.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Grünanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Graustufenumwandlung: stellt Grünanteil ein.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyananteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Graustufenumwandlung: stellt Cyananteil ein.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Graustufenumwandlung: stellt Blauanteil ein.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violettanteil</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Graustufenumwandlung: stellt Violettanteil ein.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Körnung hinzufügen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Körnung hinzufügen: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Körnung</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Körnung</source>
        <translation>Körnung hinzufügen: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Glättung</source>
        <translation>Körnung hinzufügen: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Maskierung</source>
        <translation>Körnung hinzufügen: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analoges Korn</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analoges_Korn: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>idx1</source>
        <translation>idx1</translation>
    </message>
    <message>
        <source>idx7</source>
        <translation>idx7</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Typ</source>
        <translation>Analoges_Korn: stellt Typ ein.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn ISO</source>
        <translation>Analoges_Korn: stellt ISO ein.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Größe</source>
        <translation>Analoges_Korn: stellt Größe ein.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Zufall</source>
        <translation>Analoges_Korn: stellt Zufall ein.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Maskierung</source>
        <translation>Analoges_Korn: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Farbton</source>
        <translation>Analoges_Korn: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Bleach Bypass: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Bleach Bypass: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Entfärbung</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Bleach Bypass: stellt Entfärbung ein.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Bleach Bypass: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Schleierblendung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Veiling Glare: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Veiling Glare: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Veiling Glare: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Veiling Glare: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Lokaler Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local Contrast: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Local Contrast: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Local Contrast: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Local Contrast: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Weicher Kontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Weicher Kontrast: passt Helligkeit, Kontrast und Tonwerte an.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Weicher Kontrast: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Weicher Kontrast: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Weicher Kontrast: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Weiche Details: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Weiche Details: stellt Details ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Weiche Details: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Luminanz Kontrast: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Luminanz Kontrast: stellt Details ein.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Luminanz Kontrast: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Luminanz Kontrast: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Weiche Kontur: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Weiche Kontur: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Weiche Kontur: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Randlicht-Verteilung: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Randlicht-Verteilung: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Randlicht-Verteilung: stellt Links ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Randlicht-Verteilung: stellt Rechts ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Randlicht-Verteilung: stellt Oben ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Randlicht-Verteilung: stellt Unten ein.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Randlicht-Verteilung: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Spitzlichter wiederherstellen: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Spitzlichter wiederherstellen: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Spitzlichter wiederherstellen: stellt Kontrast ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Vignettierung: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Vignettierung: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Vignettierung: stellt Seitenverhältnis ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Vignettierung: stellt Position ein.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Vignettierung: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Zentrum belichten: stellt Mitte ein.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Zentrum belichten: stellt Ränder ein.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Zentrum belichten: stellt Seitenverhältnis ein.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Zentrum belichten: stellt Position ein.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Helligkeitsverlauf: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Helligkeitsverlauf: stellt Weichheit ein.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Helligkeitsverlauf: stellt Position ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Rot</source>
        <translation>Farbwert kalibrieren: stellt Rot ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Grün</source>
        <translation>Farbwert kalibrieren: stellt Grün ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Blau</source>
        <translation>Farbwert kalibrieren: stellt Blau ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Luminanz</source>
        <translation>Farbwert kalibrieren: stellt Luminanz ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Glättung</source>
        <translation>Farbwert kalibrieren: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Anzeige</source>
        <translation>Farbwert kalibrieren: stellt Anzeige ein.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Farbton</source>
        <translation>Farbwert kalibrieren: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Glättung</source>
        <translation>Weicher Kontrast: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Stärke</source>
        <translation>Weicher Kontrast: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Maskierung</source>
        <translation>Weicher Kontrast: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Farbdynamik: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Farbdynamik: stellt Dynamik ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Farbdynamik: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Farbton korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Farbton korrigieren: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Farbton</source>
        <translation>Farbton korrigieren: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Sättigung</source>
        <translation>Farbton korrigieren: stellt Sättigung ein.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Belichtung</source>
        <translation>Farbton korrigieren: stellt Belichtung ein.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Toleranz</source>
        <translation>Farbton korrigieren: stellt Toleranz ein.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Farbfilter: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Farbton</source>
        <translation>Farbfilter: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Intensität</source>
        <translation>Farbfilter: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Entfärbung</source>
        <translation>Farbfilter: stellt Entfärbung ein.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Originalbild einblenden</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Originalbild einblenden: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Intensität</source>
        <translation>Originalbild einblenden: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Maskierung</source>
        <translation>Originalbild einblenden: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatischer lokaler Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>automatischer lokaler Weißabgleich: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Radius</source>
        <translation>automatischer lokaler Weißabgleich: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Stärke</source>
        <translation>automatischer lokaler Weißabgleich: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>chromatische Aberrationen korrigieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>chromatische Aberrationen korrigieren: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Radius</source>
        <translation>chromatische Aberrationen korrigieren: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Schärfe</source>
        <translation>chromatische Aberrationen korrigieren: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Farbleuchtkraft</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Farbleuchtkraft: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Farbleuchtkraft: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Farbleuchtkraft: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Farbtemperatur: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Farbtemperatur: stellt Temperatur ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Farbtemperatur: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>graue Tinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>graue Tinte: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleichung</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>graue Tinte: stellt Bleichung ein.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>graue Tinte: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Farbton Sättigung Belichtung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Farbton Sättigung Belichtung: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Farbton</source>
        <translation>Farbton Sättigung Belichtung: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Sättigung</source>
        <translation>Farbton Sättigung Belichtung: stellt Sättigung ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Belichtung</source>
        <translation>Farbton Sättigung Belichtung: stellt Belichtung ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Maskierung</source>
        <translation>Farbton Sättigung Belichtung: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Farbtöne anpassen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Farbtöne anpassen: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Rot</source>
        <translation>Farbtöne anpassen: stellt Rot ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Gelb</source>
        <translation>Farbtöne anpassen: stellt Gelb ein.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Grün</source>
        <translation>Farbtöne anpassen: stellt Grün ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Cyan</source>
        <translation>Farbtöne anpassen: stellt Cyan ein.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Blau</source>
        <translation>Farbtöne anpassen: stellt Blau ein.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Violett</source>
        <translation>Farbtöne anpassen: stellt Violett ein.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Licht/Schatten färben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Licht/Schatten färben: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Lichter färben</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Lichter färben</source>
        <translation>Licht/Schatten färben: stellt Lichter färben ein.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Schatten färben</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Schatten färben</source>
        <translation>Licht/Schatten färben: stellt Schatten färben ein.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Negativ: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manueller Weißabgleich</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>manueller Weißabgleich: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>tooltip CO manuellerWeißabgleich Farbe</source>
        <translation>manueller Weißabgleich: Farbe auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Farbbalance: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-Rot</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Farbbalance: stellt Cyan-Rot ein.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-Grün</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Farbbalance: stellt Magenta-Grün ein.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Gelb-Blau</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Farbbalance: stellt Gelb-Blau ein.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Foto-Reflektor</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Foto-Reflektor: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Foto-Reflektor: Position im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Foto-Reflektor: Farbe auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia Tönung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Sepia Tönung: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Maskierung</source>
        <translation>Sepia Tönung: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Farbton</source>
        <translation>Sepia Tönung: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Farbpalette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Farbpalette: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Farbpalette: stellt Rot ein.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Farbpalette: stellt Orange ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Farbpalette: stellt Gelb ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Farbpalette: stellt Grün ein.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Farbpalette: stellt Himmelblau ein.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Farbpalette: stellt Königsblau ein.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Farbpalette: stellt Lila ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Farbpalette: stellt Magenta ein.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Farbverlauf: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Breite</source>
        <translation>Farbverlauf: stellt Breite ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Intensität</source>
        <translation>Farbverlauf: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Position</source>
        <translation>Farbverlauf: die Linie Position; beide Enden ziehen.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Farbton</source>
        <translation>Farbverlauf: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Farbkontrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Color Contrast: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Color Contrast: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Color Contrast: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Color Contrast: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polfilter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Polfilter: verändert die Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Polfilter: stellt Details ein.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Polfilter: stellt Lichter ein.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Polfilter: stellt Farbe ein.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleichen</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Fotostil: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Fotostil: Lomo: gibt den Eindruck einer Spielzeugkamera: heller Mittelpunkt, weiche Ränder, kräftige Farben und Korn.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Intensität</source>
        <translation>Fotostil: Lomo: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Helligkeit</source>
        <translation>Fotostil: Lomo: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Körnung</source>
        <translation>Fotostil: Lomo: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Zentrum</source>
        <translation>Fotostil: Lomo: stellt Zentrum ein.</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Fotostil: Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Fotostil: Low-Key: dunkelt die Mitteltöne ab und arbeitet die Details in den Schatten heraus.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Intensität</source>
        <translation>Fotostil: Low-Key: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Details</source>
        <translation>Fotostil: Low-Key: stellt Details ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Farbe</source>
        <translation>Fotostil: Low-Key: stellt Farbe ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Glättung</source>
        <translation>Fotostil: Low-Key: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Fotostil: High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Fotostil: High-Key: hellt die Mitteltöne auf und arbeitet die Details in den hellen Tönen heraus.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Intensität</source>
        <translation>Fotostil: High-Key: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Details</source>
        <translation>Fotostil: High-Key: stellt Details ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Farbe</source>
        <translation>Fotostil: High-Key: stellt Farbe ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Glättung</source>
        <translation>Fotostil: High-Key: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Bleichen</source>
        <translation>Fotostil: High-Key: stellt Bleichen ein.</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Fotostil: Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Fotostil: Dragan: nimmt Farbe heraus und fügt kräftige Details und lokalen Kontrast hinzu.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Intensität</source>
        <translation>Fotostil: Dragan: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Helligkeit</source>
        <translation>Fotostil: Dragan: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Detail</source>
        <translation>Fotostil: Dragan: stellt Detail ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Farbe</source>
        <translation>Fotostil: Dragan: stellt Farbe ein.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Fotostil: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Fotostil: Holga: gibt Farbsäume, weichen Fokus und einen hellen Mittelpunkt um einen gewählten Punkt.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Intensität</source>
        <translation>Fotostil: Holga: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Helligkeit</source>
        <translation>Fotostil: Holga: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Körnung</source>
        <translation>Fotostil: Holga: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Zentrum</source>
        <translation>Fotostil: Holga: stellt Zentrum ein.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Fotostil: Cross-Entwicklung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Fotostil: Cross-Entwicklung: gibt jedem Farbkanal eine eigene Gradationskurve, mit Korn und einer Randvignette.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Rot</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Rot ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Grün</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Grün ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Blau</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Blau ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Helligkeit</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Körnung</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Vignette</source>
        <translation>Fotostil: Cross-Entwicklung: stellt Vignette ein.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Fotostil: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Fotostil: Orton: legt ein weiches Leuchten über ein detailreiches Bild.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Intensität</source>
        <translation>Fotostil: Orton: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Helligkeit</source>
        <translation>Fotostil: Orton: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Körnung</source>
        <translation>Fotostil: Orton: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Fotostil: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Fotostil: Buttercream: mildert die Töne, tönt das Bild und färbt die Schatten blauviolett.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Intensität</source>
        <translation>Fotostil: Buttercream: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Helligkeit</source>
        <translation>Fotostil: Buttercream: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Körnung</source>
        <translation>Fotostil: Buttercream: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Farbton</source>
        <translation>Fotostil: Buttercream: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Fotostil: Indian Summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Fotostil: Indian Summer: färbt gelbes und grünes Laub rot, wahlweise mit Leuchten und Korn.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Intensität</source>
        <translation>Fotostil: Indian Summer: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Helligkeit</source>
        <translation>Fotostil: Indian Summer: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Sättigung</source>
        <translation>Fotostil: Indian Summer: stellt Sättigung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Körnung</source>
        <translation>Fotostil: Indian Summer: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Leuchten</source>
        <translation>Fotostil: Indian Summer: stellt Leuchten ein.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Fotostil: Infrarot</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Fotostil: Infrarot: ahmt Infrarotfilm nach: gefilterte Farben herausgenommen, dann ein Leuchten.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Intensität</source>
        <translation>Fotostil: Infrarot: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Helligkeit</source>
        <translation>Fotostil: Infrarot: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Körnung</source>
        <translation>Fotostil: Infrarot: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Fotostil: Lith-Print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Fotostil: Lith-Print: dunkelt die Schatten ab, hebt die hellen Töne, tönt das Bild und fügt ein Leuchten der Lichter hinzu.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Intensität</source>
        <translation>Fotostil: Lith-Print: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Helligkeit</source>
        <translation>Fotostil: Lith-Print: stellt Helligkeit ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Körnung</source>
        <translation>Fotostil: Lith-Print: stellt Körnung ein.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Farbton</source>
        <translation>Fotostil: Lith-Print: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bildleuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Bildleuchten: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Bildleuchten: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Bildleuchten: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Bildleuchten: stellt Temperatur ein.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Bildleuchten: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>kantenerhaltende Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>kantenerhaltende Weichzeichnung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Radius</source>
        <translation>kantenerhaltende Weichzeichnung: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Schärfe</source>
        <translation>kantenerhaltende Weichzeichnung: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Maskierung</source>
        <translation>kantenerhaltende Weichzeichnung: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Radius</source>
        <translation>Aura: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Intensität</source>
        <translation>Aura: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>tooltip SM Aura Abdunkeln</source>
        <translation>Aura: stellt Abdunkeln ein.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Farbton Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Farbton Weichzeichnung: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Radius</source>
        <translation>Farbton Weichzeichnung: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Schärfe</source>
        <translation>Farbton Weichzeichnung: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Farbton</source>
        <translation>Farbton Weichzeichnung: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Farbkanal Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Farbkanal Weichzeichnung: zeichnet jeden Farbkanal mit seinem Anteil kantenerhaltend weich.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Radius</source>
        <translation>Farbkanal Weichzeichnung: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Rotanteil</source>
        <translation>Farbkanal Weichzeichnung: stellt Rotanteil ein.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Grünanteil</source>
        <translation>Farbkanal Weichzeichnung: stellt Grünanteil ein.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Blauanteil</source>
        <translation>Farbkanal Weichzeichnung: stellt Blauanteil ein.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Fokus: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Fokus: stellt Weichzeichnung ein.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Fokus: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Fokus: Zentrum im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Warp: zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Warp: stellt Länge ein.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Warp: stellt Leuchten ein.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Warp: Zentrum im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Warp: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian Leuchten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian Leuchten: umgibt die Strukturen des Bildes mit leuchtenden Schlieren.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Kohäsion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unruhe</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>lang</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>wenig</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>viel</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Kirlian Leuchten: glättet die Richtungen der Schlieren.</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Rauch: lässt Rauch von den Kanten und Lichtpunkten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Rauch: glättet die Bahnen und den Rauch.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Rauch: Stärke, mit der eine Rauchfahne beginnt.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Rauch: treibt den Rauch nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Rauch: wie stark die Bildstrukturen den Rauch lenken.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Rauch: Stärke und Größe der Verwirbelung.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Rauch: wählt ein anderes Wirbelmuster.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Rauch: Farbe des Rauchs.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Feuer: lässt Flammen von den Kanten und Lichtpunkten des Bildes aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Feuer: glättet die Bahnen der Flammen.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Feuer: Stärke und Helligkeit der Flammen.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Feuer: Anteil des Glühens gegenüber den Flammen.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Feuer: treibt die Flammen nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Feuer: wie stark die Bildstrukturen die Flammen lenken.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Feuer: Farbe, in die die Flammen übergehen.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Hitze</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>heiß</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Kirlian Leuchten: stellt die Länge der Schlieren ein.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Kirlian Leuchten: stellt die Helligkeit der Schlieren ein.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Kirlian Leuchten: Anteil des Bildes unter den Schlieren.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Kirlian Leuchten: Schlieren zu dunkleren oder zu helleren Nachbarn.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Kirlian Leuchten: wie stark die Schlieren den Strukturen folgen.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Kirlian Leuchten: lässt die Schlieren zufällig schwanken.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Kirlian Leuchten: Farbe, zu der die Schlieren verlaufen.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian Weichzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Kirlian Weichzeichnung: verwischt das Bild entlang seiner Strukturen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Kirlian Weichzeichnung: glättet die Fließrichtungen.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Kirlian Weichzeichnung: stellt die Länge der Wege ein.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Kirlian Weichzeichnung: wie stark die Wege den Strukturen folgen; in der Mitte bleibt das Bild.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Verflüssigen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Verflüssigen: lässt das Bild zerfließen und aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Verflüssigen: glättet die Fließrichtungen.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Verflüssigen: stellt die Länge der Wege ein.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Verflüssigen: wie stark die Wege den Strukturen folgen.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Bokeh: Unschärfe eines Objektivs, helle Punkte nehmen die Form der Blende an.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Licht-Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Licht-Bokeh: legt das unscharfe Licht der Blendenformen über das Bild.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Präzision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Bokeh: Form der Blende.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Bokeh: Größe der Unschärfe.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Bokeh: dreht die Blende.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Bokeh: wie stark helle Punkte leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Bokeh: Farbsättigung der Unschärfe.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Bokeh: Genauigkeit der Berechnung.</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Spiegelung: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Intensität</source>
        <translation>Spiegelung: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Winkel</source>
        <translation>Spiegelung: stellt Winkel ein.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Brechung</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Brechung</source>
        <translation>Spiegelung: stellt Brechung ein.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Horizont</source>
        <translation>Spiegelung: Horizont im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Würfel: baut das Bild aus isometrischen Würfeln auf, jeder in der Farbe darunter und Fläche für Fläche schattiert.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Größe</source>
        <translation>Würfel: stellt Größe ein.</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Würfel: stellt Transparenz ein.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Würfel: stellt Rand ein.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Maskierung</source>
        <translation>Würfel: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Foto Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Foto Mosaik: baut das Bild aus kleinen Kacheln auf, die aus dem Bild selbst geschnitten sind.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Feinheit</source>
        <translation>Foto Mosaik: stellt Feinheit ein.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Ausschnitte</source>
        <translation>Foto Mosaik: stellt Ausschnitte ein.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Tonung</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Tonung</source>
        <translation>Foto Mosaik: stellt Tonung ein.</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Foto Themen-Mosaik</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Foto Themen-Mosaik: baut das Bild aus kleinen Themenbildern von Blättern, Steinen oder Stoffen auf.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Typ</source>
        <translation>Foto Themen-Mosaik: stellt Typ ein.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Feinheit</source>
        <translation>Foto Themen-Mosaik: stellt Feinheit ein.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Tonung</source>
        <translation>Foto Themen-Mosaik: stellt Tonung ein.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wachsbild</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wachsbild: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Wachsbild: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Wachsbild: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Wachsbild: Position im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Kreidezeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Kreidezeichnung: zeichnet das Bild mit Kreide auf eine farbige Tafel; starke Kanten werden zu weichen Kreidestrichen auf Papierstruktur.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Kreidezeichnung: Papierstruktur unter der Kreide.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Kreidezeichnung: wie viele feine Unterschiede zu Kreidestrichen werden; höher zeichnet mehr Details.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Kreidezeichnung: Größe der Kreidestriche und des Papierkorns; höher zeichnet feiner.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Kreidezeichnung: von den Farben des Bildes bis zu weißer Kreide.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Kreidezeichnung: Anteil des Bildes im Hintergrund; ganz links nur die Tafelfarbe.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Kreidezeichnung: Farbe der Tafel.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Pinselstriche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Pinselstriche: malt das Bild in Schichten von Pinseltupfern in den Farben darunter neu, mit einem Relief der Farbe.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Pinselstriche: Form des Pinsels.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Pinselstriche: Anzahl der Farbschichten; mehr Schichten decken feiner.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Pinselstriche: Größe der Pinseltupfer.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Pinselstriche: wie stark jeder Tupfer die Farbe darunter deckt.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Pinselstriche: wählt eine andere zufällige Anordnung der Tupfer.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Pinselstriche: Stärke des Farbreliefs; ganz links kein Relief.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Pinselstriche: Richtung des Lichts auf dem Relief; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Schraffur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Schraffur: bedeckt das Bild mit kurzen schrägen Bleistiftstrichen in den Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Schraffur: Anzahl der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Schraffur: Länge der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Schraffur: Neigung der Striche; in der Mitte senkrecht.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Schraffur: Deckkraft der Striche; ganz links bleibt das Bild unverändert.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Weiches Relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Weiches Relief: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Weiches Relief: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Weiches Relief: stellt Schärfe ein.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Weiches Relief: stellt Glättung ein.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Farbtonung</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Weiches Relief: stellt Farbtonung ein.</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Weiches Relief: Lichtquelle im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Weiches Relief: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarize: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Solarize: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic-Stil</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Comic-Stil: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Comic-Stil: stellt Radius ein.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Comic-Stil: stellt Linienstärke ein.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisierung</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Comic-Stil: stellt Solarisierung ein.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Abstufungen</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Comic-Stil: stellt Abstufungen ein.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Comic-Stil: Farbe auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Bleistiftzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Bleistiftzeichnung: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Bleistiftzeichnung: stellt Linienstärke ein.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Linienhärte</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hart</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Bleistiftzeichnung: stellt Linienhärte ein.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Bleistiftzeichnung: die Kurve Maskierung gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt Shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Tilt Shift: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Tilt Shift: stellt Radius ein.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Tilt Shift: stellt Breite ein.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Tilt Shift: stellt Farbe ein.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Schärfegrenze</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Tilt Shift: die Linie Schärfegrenze; beide Enden ziehen.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Tontrennung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Posterize: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Posterize: stellt Abstufungen ein.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Unter Wasser</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Unter Wasser: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Wassertiefe</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50m</translation>
    </message>
    <message>
        <source>tooltip AR UnterWasser Wassertiefe</source>
        <translation>Unter Wasser: stellt Wassertiefe ein.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wellenverzerrung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Wave Distort: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Frequenz horiz.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Frequenz</source>
        <translation>Wave Distort: stellt horizontal Frequenz ein.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Frequenz vert.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Frequenz</source>
        <translation>Wave Distort: stellt vertikal Frequenz ein.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horiz.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Amplitude</source>
        <translation>Wave Distort: stellt horizontal Amplitude ein.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude vert.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Amplitude</source>
        <translation>Wave Distort: stellt vertikal Amplitude ein.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Wave Distort: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wellenreflektion</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Wave Distort: die Kurve Wellenreflektion gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Rahmen: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Rahmen: stellt Rundung ein.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Rahmen: stellt Breite ein.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Randfarbe</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Rahmen: Randfarbe auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Sin City: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Sin City: die Kurve Gradationskurve gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Sin City: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City Invers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Sin City Invers: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Sin City Invers: die Kurve Gradationskurve gewichtet den Effekt nach Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Sin City Invers: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Linsenreflexion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Linsenreflexion: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Intensität</source>
        <translation>Linsenreflexion: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Größe</source>
        <translation>Linsenreflexion: stellt Größe ein.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <source>tooltip AR Linsenreflexion Form</source>
        <translation>Linsenreflexion: stellt Form ein.</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Strahlen</source>
        <translation>Linsenreflexion: stellt Strahlen ein.</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Stärke</source>
        <translation>Linsenreflexion: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Lichtquelle</source>
        <translation>Linsenreflexion: Lichtquelle im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Farbton</source>
        <translation>Linsenreflexion: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Lichtschein</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Lichtschein: verwandelt das Bild in einen künstlerischen Stil.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Intensität</source>
        <translation>Lichtschein: stellt Intensität ein.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Größe</source>
        <translation>Lichtschein: stellt Größe ein.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Form</source>
        <translation>Lichtschein: stellt Form ein.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Strahlen</source>
        <translation>Lichtschein: stellt Strahlen ein.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Stärke</source>
        <translation>Lichtschein: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Lichtquelle</source>
        <translation>Lichtschein: Lichtquelle im Bild; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Farbton</source>
        <translation>Lichtschein: Farbton auf dem Farbkreis oder mit der Pipette wählen.</translation>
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
        <source>keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Spiegelung links-rechts</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Richtung</source>
        <translation>Spiegelung links-rechts: stellt Richtung ein.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Position</source>
        <translation>Spiegelung links-rechts: stellt Position ein.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoskop</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Kaleidoskop: stellt Ecken ein.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Kaleidoskop: stellt Twist ein.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Kaleidoskop: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Kaleidoskop: stellt Kontrast ein.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Kaleidoskop: stellt Zentrum ein.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>anziehen</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>abstoßen</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Magnet: stellt Stärke ein.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Magnet: stellt Größe ein.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Magnet: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Magnet: stellt Zentrum ein.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Verwirbeln</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Größe</source>
        <translation>Verwirbeln: stellt Größe ein.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Twist</source>
        <translation>Verwirbeln: stellt Twist ein.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zoom</source>
        <translation>Verwirbeln: stellt Zoom ein.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zentrum</source>
        <translation>Verwirbeln: stellt Zentrum ein.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Spiegelung oben-unten</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Richtung</source>
        <translation>Spiegelung oben-unten: stellt Richtung ein.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Position</source>
        <translation>Spiegelung oben-unten: stellt Position ein.</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glasscheibe</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Struktur</source>
        <translation>Glasscheibe: stellt Struktur ein.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Brechung</source>
        <translation>Glasscheibe: stellt Brechung ein.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Lichtquelle</source>
        <translation>Glasscheibe: stellt Lichtquelle ein.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonize</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygonize: zerlegt das Bild in einfarbige Dreiecke oder Vierecke, deren Ecken an starken Kanten liegen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Polygonize: Reichweite der Kantensuche.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Polygonize: Anzahl der Flächen entlang der längeren Bildseite, von grob bis fein.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Polygonize: Stärke des Wachsreliefs über den Flächen; ganz links ohne Relief.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Polygonize: 3 für Dreiecke, 4 für Vierecke.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Polygonize: Deckkraft der Umrandung jeder Fläche.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Polygonize: wie viel der Helligkeitsstruktur des Bildes in die Flächen zurückkehrt.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Polygonize: verschmilzt Flächen ähnlicher Farbe; höher verschmilzt mehr.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Polygonize: Farbe der Umrandung.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Pinselzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Pinselzeichnung: malt das Bild mit Farbflecken, die von der Bildmitte aus über ähnliche Farben wachsen.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Pinselzeichnung: Länge der Pinselstriche.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Pinselzeichnung: wie weit eine Farbe vom Ausgangspunkt abweichen darf; links nur gleiche Farben.</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Barock Gemälde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Barock Gemälde: malt das Bild mit Flecken entlang dunkler Verläufe und gibt ihm ein Wachsrelief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Barock Gemälde: Breite des Reliefs.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Barock Gemälde: Länge der Pinselstriche.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Barock Gemälde: erlaubter Helligkeitssprung von Bildpunkt zu Bildpunkt; links bleibt jeder Bildpunkt für sich.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtquelle</source>
        <translation>Barock Gemälde: Richtung des Lichts auf dem Relief; klicken oder ziehen.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstrakte Malerei</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Abstrakte Malerei: verschmiert die Farben zu den hellsten und buntesten Stellen ihrer Umgebung.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Abstrakte Malerei: Länge der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Abstrakte Malerei: wie viel jeder Bildpunkt von seiner eigenen Farbe behält; links übernimmt er die Nachbarfarbe ganz.</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Lichtzeichnung</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Lichtzeichnung: zeichnet die Kanten des Bildes in ihren eigenen Farben als leuchtende Linien.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Lichtzeichnung: Helligkeit des Lichts.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Lichtzeichnung: nur Kanten über dieser Stärke leuchten.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Sättigung</source>
        <translation>Lichtzeichnung: Farbigkeit des Lichts, von grau bis kräftig.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Lichtzeichnung: Anzahl der Durchgänge, die den Linien einen Schein geben.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Lichtzeichnung: Anteil des Bildes unter dem Licht; links nur Licht auf Schwarz.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Percentile justieren</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Percentile justieren: spreizt die Tonwerte nach den Anteilen der Schatten, Mitteltöne und Lichter im Bild.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Schatten</source>
        <translation>Percentile justieren: stellt Schatten ein.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Mitteltöne</source>
        <translation>Percentile justieren: stellt Mitteltöne ein.</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Lichter</source>
        <translation>Percentile justieren: stellt Lichter ein.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psychedelic: dreht die Farbtöne nach der Helligkeit des Bildes.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Psychedelic: stellt Farbton ein.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Psychedelic: stellt Sättigung ein.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Farbabstand</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Psychedelic: stellt Farbabstand ein.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Psychedelic: stellt Maskierung ein.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Farbtöne belichten</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Farbtöne belichten: hellt die sechs Farbtonfamilien einzeln auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Rot</source>
        <translation>Farbtöne belichten: stellt Rot ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Gelb</source>
        <translation>Farbtöne belichten: stellt Gelb ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Grün</source>
        <translation>Farbtöne belichten: stellt Grün ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Cyan</source>
        <translation>Farbtöne belichten: stellt Cyan ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Blau</source>
        <translation>Farbtöne belichten: stellt Blau ein.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Violett</source>
        <translation>Farbtöne belichten: stellt Violett ein.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 Farben</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64 Farben: setzt das Bild in Blöcken aus einer festen Palette von 16 Farben zusammen.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>C64 Farben: stellt Raster ein.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Farbkanal Sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Farbkanal Sigmoid: führt jeden Farbkanal durch seine eigene S-Kurve.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Rotwert</source>
        <translation>Farbkanal Sigmoid: stellt Rotwert ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Grünwert</source>
        <translation>Farbkanal Sigmoid: stellt Grünwert ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Blauwert</source>
        <translation>Farbkanal Sigmoid: stellt Blauwert ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Rot</source>
        <translation>Farbkanal Sigmoid: stellt die Spreizung von Rot ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Grün</source>
        <translation>Farbkanal Sigmoid: stellt die Spreizung von Grün ein.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Blau</source>
        <translation>Farbkanal Sigmoid: stellt die Spreizung von Blau ein.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Entrauschen: stellt Iterationen ein.</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>invers</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>eckig</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rund</translation>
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
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deaktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hier einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle ausschalten</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>kopieren</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>zum Listenanfang</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>zum Listenende</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>alle entfernen</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>zurücksetzen</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>Farbtreue</source>
        <translation>Farbtreue</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Eine HTML-Galerie der Voreinstellungen erstellen</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Zwei Voreinstellungen zu einer neuen kombinieren</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Voreinstellungsdateien importieren</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Die gewählte Voreinstellung exportieren</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Weitere Voreinstellungen im Shop</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Voreinstellungen nach Namen und Suchfiltern durchsuchen</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Nur Voreinstellungen mit diesem Suchfilter zeigen</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigener Suchtext</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Alle Suchfilter</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Ein Klick auf die Vorschau wendet die Voreinstellung an</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Post-Processing-Voreinstellungen gefunden! Bitte installieren Sie das Programm neu...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br&gt;Jede Kachel zeigt eine Voreinstellung auf Ihrem Bild. Ein Klick auf die Vorschau wendet sie an; die Kategorien oben zeigen nur die passenden Voreinstellungen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Mit den Knöpfen einer Kachel markieren Sie Favoriten, kopieren, speichern, benennen, löschen und verschlagworten Ihre eigenen Voreinstellungen.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import und Export tauschen Voreinstellungsdateien mit anderen aus.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Importierte Presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Bereits vorhandene Presets:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Inkompatible Presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Fehlerhafte Presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Zu Addons gehörende Presets:</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MeinPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Preset exportieren</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset-Import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Vorschaumodus?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Soll die Galerie in der Vorschaugröße erzeugt werden?</translation>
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
        <source>Speicherpfad auswählen</source>
        <translation>Speicherpfad auswählen</translation>
    </message>
    <message>
        <source>HDR Ergebnis</source>
        <translation>HDR Ergebnis</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Berechnung abbrechen?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Soll die Berechnung der Galerie wirklich abgebrochen werden?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Suchfilter setzen</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Voreinstellung zurücksetzen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Voreinstellung löschen</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Voreinstellung umbenennen</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Vergeben Sie einen neuen Namen:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Voreinstellung kopieren</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben Sie einen Namen:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Vergeben Sie einen Suchfilter für diese Voreinstellung.</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Die Voreinstellung &quot;%1&quot; konnte nicht in die Datei &quot;%2&quot; geschrieben werden.</source>
        <translation>Die Voreinstellung &quot;%1&quot; konnte nicht in die Datei &quot;%2&quot; geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Voreinstellungen kombinieren</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung A: ihre Filter laufen zuerst</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung B: ihre Filter laufen nach denen von A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der Voreinstellung A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der Voreinstellung B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der Kombination aus A und B</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Kombinieren ausführen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Kombinieren abbrechen</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br&gt;Wählen Sie zwei Voreinstellungen A und B. Die neue Voreinstellung wendet zuerst alle Filter von A und danach alle Filter von B an; die Vorschau unten zeigt das Ergebnis auf dem aktuellen Bild. Mit &lt;i&gt;Kombinieren&lt;/i&gt; vergeben Sie einen Namen und speichern sie als eigene Voreinstellung.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Vergeben sie einen Namen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CJpegImageWriter</name>
    <message>
        <source>Bild speichern</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Dramatisch</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>Farbkonstanz</source>
        <translation>Farbkonstanz</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>Weiche Lichter</source>
        <translation>Weiche Lichter</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Traumfarben</source>
        <translation>Traumfarben</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Abendglut</source>
        <translation>Abendglut</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross-Entwicklung</translation>
    </message>
    <message>
        <source>Farbtreu</source>
        <translation>Farbtreu</translation>
    </message>
    <message>
        <source>Farbtreu Kontrast</source>
        <translation>Farbtreu Kontrast</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Fassade</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Hell und klar</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Innenraum</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intensiv</translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation>Rotfilter</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Sattes Grün</translation>
    </message>
    <message>
        <source>Silbergrau</source>
        <translation>Silbergrau</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Traumlicht</translation>
    </message>
    <message>
        <source>Weite Sicht</source>
        <translation>Weite Sicht</translation>
    </message>
    <message>
        <source>Surreale Tiefe</source>
        <translation>Surreale Tiefe</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>retinex</source>
        <translation>Farbtreue</translation>
    </message>
    <message>
        <source>glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>dramatisch kontrast details</source>
        <translation>dramatisch kontrast details</translation>
    </message>
    <message>
        <source>farbe retinex ausgleich</source>
        <translation>farbe retinex ausgleich</translation>
    </message>
    <message>
        <source>natürlich ausgewogen mittelwert</source>
        <translation>natürlich ausgewogen mittelwert</translation>
    </message>
    <message>
        <source>weich sanft sigmoid</source>
        <translation>weich sanft sigmoid</translation>
    </message>
    <message>
        <source>schwarzweiss grau kontrast</source>
        <translation>schwarzweiss grau kontrast</translation>
    </message>
    <message>
        <source>landschaft farbe himmel</source>
        <translation>landschaft farbe himmel</translation>
    </message>
    <message>
        <source>architektur details kanten</source>
        <translation>architektur details kanten</translation>
    </message>
    <message>
        <source>surreal farbe fantasie getönt</source>
        <translation>surreal farbe fantasie getönt</translation>
    </message>
    <message>
        <source>leuchten glanz weich</source>
        <translation>leuchten glanz weich</translation>
    </message>
    <message>
        <source>architektur fassade struktur</source>
        <translation>architektur fassade struktur</translation>
    </message>
    <message>
        <source>architektur innenraum hell</source>
        <translation>architektur innenraum hell</translation>
    </message>
    <message>
        <source>farbe treu kontrast</source>
        <translation>farbe treu kontrast</translation>
    </message>
    <message>
        <source>farbe treu original</source>
        <translation>farbe treu original</translation>
    </message>
    <message>
        <source>künstlerisch bleach entsättigt</source>
        <translation>künstlerisch bleach entsättigt</translation>
    </message>
    <message>
        <source>künstlerisch film farbe getönt</source>
        <translation>künstlerisch film farbe getönt</translation>
    </message>
    <message>
        <source>landschaft dunst fernsicht</source>
        <translation>landschaft dunst fernsicht</translation>
    </message>
    <message>
        <source>landschaft grün wald himmel</source>
        <translation>landschaft grün wald himmel</translation>
    </message>
    <message>
        <source>landschaft natur farbe</source>
        <translation>landschaft natur farbe</translation>
    </message>
    <message>
        <source>leuchten glanz licht</source>
        <translation>leuchten glanz licht</translation>
    </message>
    <message>
        <source>leuchten orton traum</source>
        <translation>leuchten orton traum</translation>
    </message>
    <message>
        <source>leuchten warm abend getönt</source>
        <translation>leuchten warm abend getönt</translation>
    </message>
    <message>
        <source>natürlich hell luftig</source>
        <translation>natürlich hell luftig</translation>
    </message>
    <message>
        <source>schwarzweiss rotfilter himmel</source>
        <translation>schwarzweiss rotfilter himmel</translation>
    </message>
    <message>
        <source>schwarzweiss weich hell</source>
        <translation>schwarzweiss weich hell</translation>
    </message>
    <message>
        <source>surreal details kontrast</source>
        <translation>surreal details kontrast</translation>
    </message>
    <message>
        <source>surreal intensiv farbe</source>
        <translation>surreal intensiv farbe</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Mehr Farbe</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Weniger Farbe</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Originalfarbe</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Mehr Details</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Weniger Details</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Mehr Kontrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Weniger Kontrast</translation>
    </message>
    <message>
        <source>mask_composite_1</source>
        <translation>Ebenenbild 1</translation>
    </message>
    <message>
        <source>mask_composite_2</source>
        <translation>Ebenenbild 2</translation>
    </message>
    <message>
        <source>mask_composite_3</source>
        <translation>Ebenenbild 3</translation>
    </message>
    <message>
        <source>mask_composite_4</source>
        <translation>Ebenenbild 4</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Ebenenbild %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschieben horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschieben vertikal</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske Löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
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
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für die Standardeffekte: Helligkeit, Farbe, Details, Kontrast, Schärfe, Original</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken, die ein Ebenenbild in das Bild einblenden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken, die eine Textur auf das Bild legen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Maske wählen; ein grüner Punkt zeigt eine eingeschaltete Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Wirkung der gewählten Maske ein- oder ausschalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke der Wirkung der gewählten Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Maske mit allen Einstellungen löschen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Letzte Änderung der Maske rückgängig machen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Maske umkehren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Maske leeren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Maske leicht verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Maske stark verkleinern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Maske leicht vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Maske stark vergrößern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Maskenkanten leicht glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Maskenkanten stark glätten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Maske in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Maske aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Maske als Bilddatei speichern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Maske aus einer Bilddatei laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Ebenenbild laden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Ebenenbild kacheln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Seitenverhältnis des Ebenenbildes beibehalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des Ebenenbildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des Ebenenbildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Ebenenbild waagrecht verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Ebenenbild senkrecht verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Ebenenbildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Textur wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanz der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Bildstruktur durchscheint</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Waagrechte Verzerrung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Senkrechte Verzerrung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Farben aus dem Bild oder aus der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Regler der Seite auf ihre Standardwerte</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Benchmark beenden und Fenster schließen</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tonemapping</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Details extrahieren</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Farbtöne</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Ihr Ergebnis</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>Megapixel/Sekunde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Programmstarts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Laden &amp; Speichern</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Einzelbilder eingeladen</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Belichtungsreihen eingeladen</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Ergebnisbilder gespeichert</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Bestehende Projekte eingeladen</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Neue Projekte angelegt</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>In Belichtungsreihen geladene Bilddateien</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Größte geladene Bilddatei (in Megapixel)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>An Externe Programme übertragene Bilddateien</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Vom Plugin importierte Bilddateien</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Gesicherte Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Geladene Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Einzelbilder per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Belichtungsreihen per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projekte per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Ordner per Drag &amp; Drop geladen</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-Processing &amp; Voreinstellungen</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Aufwendigste Berechnung (in Sekunden)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Echtzeit Animationsmodus</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Voreinstellungen erzeugt</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Voreinstellungen gelöscht</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Voreinstellungen importiert</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Voreinstellungen exportiert</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Voreinstellungen umbenannt</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset-Combiner</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Modulnutzung</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Bilddaten-Browser geöffnet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Stapelverarbeitung geöffnet</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR-Painter aktiviert</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panoramaviewer geöffnet</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF-Informationen geöffnet</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW-Entwicklung geöffnet</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur geöffnet</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>lokale Anpassungen geöffnet</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Verlaufs-Browser geöffnet</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Hochkontrast&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Optimal&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR Dynamik Automatik &apos;Komprimiert&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Grenzpixelanzeige angesehen</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Einstellungen geöffnet</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark geöffnet</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Hilfe geöffnet</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage aufgerufen</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Updatepage aufgerufen</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About Fenster angezeigt</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Fenster zurückgesetzt</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Zusatzfunktionen</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Eingangsbilddaten zugeschnitten</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Belichtungsreihe horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Belichtungsreihe vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Belichtungsreihe nach links rotiert</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Belichtungsreihe nach rechts rotiert</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Verschiebungen nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation nachträglich ausgerichtet</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom nachträglich ausgerichtet</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistik schließen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Programmstart zeigen</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Willkommensfenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Alle Tastenkürzel</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Die Liste im Webbrowser öffnen, zum Drucken oder Speichern</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Tastenkürzel schließen</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Verlaufs-Browser</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>HDR-Painter</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Kratzer &amp; Sensorfehler</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Formbereiche</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild↑</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild↓</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild extern öffnen</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Undopunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Undopunkt holen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Raw Adjust Window</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Belichtungsreihe bearbeiten</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Gewichtungsmaps bearbeiten</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tonemapping/Post-Processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung (HDR + Tonemapping)</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Brelvio Homepage</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über Brelvio</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Informationsfenster</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Interface ein/ausblenden</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Farbe Rot</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Farbe Grün</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Farbe Blau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Pinselgröße klein</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Pinselgröße klein bis mittel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Pinselgröße mittel</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Pinselgröße mittel bis groß</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Pinselgröße groß</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Alles entgeistern</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Malen bis zur Grenze</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Entfernen bis zur Grenze</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel gefüllt</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel kantenbeachtend</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Weichheit verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Weichheit erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maske ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherigen wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächsten wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stempel ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neuer Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Gewählten löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Vorherigen wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Nächsten wählen</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Gewählten löschen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Keine anzeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Gewählten anzeigen</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Welche Art von Motiv die Belichtungsreihe zeigt</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahmen</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanik</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Größe der Bilder beim Laden</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Anteil der Bildfläche in Prozent</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter der Größenänderung</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-Spline 1. Ordnung</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>kubischer B-Spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Sinc-Filter</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Die geladenen Bilder in einen Farbraum umrechnen</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Farbraum der geladenen Bilder</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Die geladenen Bilder auf eine Farbtemperatur abgleichen</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin (1000 bis 16500)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Kerzenschein</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Glühbirne 60 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Glühbirne 100 Watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Glühbirne 200 Watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogenlampe</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morgen-/Abendsonne</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Vor-/Nachmittagssonne</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Mittagssonne</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>bedeckter Himmel</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blauer Himmel (Schatten)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>nördliches Himmelslicht</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW-Optionen</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Einstellungen für RAW-Dateien</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatisch optimieren</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Schwarz- und Weißpunkt der RAW-Bilder gewichtet setzen</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatische Drehung</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Bilder nach ihrer EXIF-Ausrichtung drehen</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Das Rauschen der geladenen Bilder verringern</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualität normal</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualität hoch</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualität ultra</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualität schnell</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründliches Entrauschen der Helligkeit</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Stärkstes Entrauschen der Helligkeit</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Schärfe</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke des Entrauschens</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>dunkle Bilder stärker entrauschen</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Die Stärke folgt der Helligkeit: dunklere Bilder werden stärker entrauscht</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Hotpixel korrigieren</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Einzelne helle Fehlpixel entfernen</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimierung der Belichtung</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Die Belichtung der Reihe nach dem Laden optimieren</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Belichtung optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Die Belichtungswerte der Reihe angleichen</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>dunkle Bereiche farblich optimieren</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Farbstiche in dunklen Bereichen entfernen</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Details in Lichtern extrahieren</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Details in hellen Bereichen zurückholen</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>original Sensordaten verwenden (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Die unveränderten Sensordaten der RAW-Datei verwenden</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Die Bilder der Reihe aneinander ausrichten</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung in normaler Qualität</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Genaueste Ausrichtung</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatischer Beschnitt ausgerichteter Bilder</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Die leeren Ränder nach der Ausrichtung abschneiden</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Verlauf der Gewichtung, der Ausrichtungsartefakte verringert</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratisch</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-Kurve quadratisch</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-Kurve kubisch</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Verschiebung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Verschiebungen zwischen den Aufnahmen ausgleichen</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Kamerarotation korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Drehungen und Zoom der Kamera zwischen den Aufnahmen ausgleichen</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Kamerazoom korrigieren</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Bewegung/ Scherung/ Drehung korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Örtliche Bewegungen, Scherungen und Drehungen ausgleichen</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Mikrodetails korrigieren</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Kleinste Abweichungen ausgleichen</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Suchradius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung sucht</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>genetischen Algorithmus verwenden</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Die Ausrichtung mit einem genetischen Algorithmus suchen</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Geisterbildkorrektur</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Bewegte Motivteile beim Zusammenfügen erkennen und entfernen</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>örtliche Erkennung</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Geisterbilder abschnittsweise erkennen</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art des Motivs für die örtliche Erkennung</translation>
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
        <translation>Wie stark die Geisterbildkorrektur in die Gewichtung eingeht</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Wie scharf bewegte Bereiche abgegrenzt werden</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Die Bildränder links und rechts gehören zusammen</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Fenster immer anzeigen</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Dieses Fenster vor jedem Laden einer Belichtungsreihe zeigen</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Mit diesen Einstellungen laden</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;&lt;p&gt;Hier legen Sie fest, wie eine Belichtungsreihe geladen wird: Farbraum, Weißabgleich, RAW-Optionen, Entrauschen, Optimierung der Belichtung, Ausrichtung und Geisterbildkorrektur. Die Einstellungen bleiben bis zur nächsten Änderung erhalten, auch über einen Neustart hinweg.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;p&gt;Mit dem grünen Pfeil wird geladen; jede andere Art, das Fenster zu schließen, bricht das Laden ab. Ist „Fenster immer anzeigen“ aus, gelten die zuletzt gewählten Einstellungen ohne Nachfrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die Einstellungen der RAW-Entwicklung konnten nicht gespeichert werden.</source>
        <translation>Die Einstellungen der RAW-Entwicklung konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Suchfilter</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Nur die Kameras eines Herstellers zeigen</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>alle Hersteller</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>im Browser öffnen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Die Kameraliste im Webbrowser öffnen, zum Drucken oder Speichern</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Kameraliste schließen</translation>
    </message>
    <message>
        <source>Die Liste konnte nicht geschrieben werden:</source>
        <translation>Die Liste konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Der Webbrowser konnte nicht gestartet werden:</source>
        <translation>Der Webbrowser konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>kalt</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Entrauschen</translation>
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
        <source>Farbwolken</source>
        <translation>Farbwolken</translation>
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
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rau</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hotpixel</translation>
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
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Grün</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Gelb/Blau</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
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
        <source>Schwarz</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillanz</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamische Helligkeit</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>dunkler</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>heller</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Schwarzpunkt</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Weißpunkt</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>klar</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Mikrodetails</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Beugung Grün</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Beugung Blau</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Beugung Rot</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberrationsk.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Farbdynamik</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Leuchtkraft</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>farblos</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>farbig</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Randlicht</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Linsenkorrektur</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Tonne</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Kissen</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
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
        <source>Trapez L-R</source>
        <translation>Trapez L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapez O-U</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Strecken L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Strecken O-U</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspekt</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>schmal</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>breit</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Verschiebung L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Verschiebung O-U</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Dunst &amp; Nebel</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Spitzlichter retten</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Filmkorn</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Verlauf oben</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Verlauf unten</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Verlauf links</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Verlauf rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur des Weißabgleichs: nach links kühler, nach rechts wärmer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualität der Rauschminderung: höhere Stufen arbeiten gründlicher und langsamer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Stärke der Rauschminderung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Entfernt großflächige Farbwolken aus dunklen, gleichmäßigen Flächen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Entfernt Streifen (Banding) des Sensors</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet feines Restrauschen in ruhigen Flächen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Ersetzt einzelne zu helle Pixel durch ihre Umgebung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Stärke der Nachschärfung</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Farbbalance des ganzen Bildes zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Farbbalance des ganzen Bildes zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Farbbalance des ganzen Bildes zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Helligkeit der hellen Bildbereiche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Farbbalance der hellen Bereiche zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Farbbalance der hellen Bereiche zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Farbbalance der hellen Bereiche zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Helligkeit der dunklen Bildbereiche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Farbbalance der dunklen Bereiche zwischen Cyan und Rot</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Farbbalance der dunklen Bereiche zwischen Magenta und Grün</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Farbbalance der dunklen Bereiche zwischen Gelb und Blau</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Verleiht dem Bild mehr Brillanz</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Helligkeit des ganzen Bildes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Hellt dunkle Bereiche auf oder dunkelt helle ab, ohne die Enden zu beschneiden</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Kontrast des ganzen Bildes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Helligkeit der Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Helligkeit der Lichter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Der Tonwert, der zu Schwarz wird</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Der Tonwert, der zu Weiß wird</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Kontrast großer Strukturen: links weicher, rechts klarer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Anteil der Klarheit in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Anteil der Klarheit in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Anteil der Klarheit in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Kontrast feiner Strukturen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Anteil der Mikrodetails in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Anteil der Mikrodetails in den Mitteltönen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Anteil der Mikrodetails in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Korrigiert Farbsäume des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Korrigiert Farbsäume des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Korrigiert Farbsäume des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Stärke der Korrektur chromatischer Aberration an Kanten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt schwache Farben mehr als kräftige</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Sättigung aller Farben</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sättigung der Farben in den Schatten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sättigung der Farben in den Lichtern</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Stärke der roten Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Stärke der orangen Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Stärke der gelben Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Stärke der grünen Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Stärke der himmelblauen Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Stärke der königsblauen Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Stärke der violetten Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Stärke der Magenta-Farbtöne</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Hellt dunkle Bildränder auf oder dunkelt sie ab</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Korrigiert tonnen- oder kissenförmige Verzeichnung des Objektivs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild in Bogenminuten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt das Bild nach vorn oder hinten (stürzende Linien)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Schwenkt das Bild nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Trapezkorrektur zwischen linkem und rechtem Rand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Trapezkorrektur zwischen oberem und unterem Rand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild zwischen linkem und rechtem Rand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild zwischen oberem und unterem Rand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Ändert das Seitenverhältnis: schmaler oder breiter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Entfernt Dunst und Nebel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Holt Zeichnung in überstrahlte Lichter zurück</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tönt das Bild sepiabraun</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Filmkorn hinzu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Verlaufsfilter vom oberen Rand: dunkler oder heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Verlaufsfilter vom unteren Rand: dunkler oder heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Verlaufsfilter vom linken Rand: dunkler oder heller</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Verlaufsfilter vom rechten Rand: dunkler oder heller</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil des Kanals an der Bezugsfarbe des Weißabgleichs (0 bis 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Automatisch einpassen</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das geometrisch korrigierte Bild automatisch in den Rahmen ein</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-Grad Panorama-Modus</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Behandelt die Bilder als 360-Grad-Panoramen, deren Ränder aneinanderstoßen</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Entrauschen / Schärfen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Farbbalance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Verzeichnung</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>CSePa_BufferContainer</name>
    <message>
        <source>Selektives Malen</source>
        <translation>Selektives Malen</translation>
    </message>
    <message>
        <source>Die Masken gehören zu einem Bild von %1 x %2 Pixeln; dieses Bild hat %3 x %4 Pixel und ein anderes Seitenverhältnis. Masken und Ebenenbilder verwerfen?</source>
        <translation>Die Masken gehören zu einem Bild von %1 x %2 Pixeln; dieses Bild hat %3 x %4 Pixel und ein anderes Seitenverhältnis. Masken und Ebenenbilder verwerfen?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CGrey16ImageFile</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Nicht genug RAM zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie: links das eine, rechts das andere Bild</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagerechte Trennlinie: oben das eine, unten das andere Bild</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von rechts oben nach links unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von links oben nach rechts unten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Bilder tauschen die Seiten</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Helligkeitsbereiche markieren ein/aus</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Markierung: um beide Schwellen, zwischen den Schwellen oder außerhalb</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle ziehen; Doppelklick setzt einen Griff zurück</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Maske malen: fügt der gewählten Maske hinzu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Maske malen bis zu den Kanten: fügt hinzu, ohne über Bildkanten zu laufen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Maske radieren: nimmt von der gewählten Maske weg</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren bis zu den Kanten: nimmt weg, ohne über Bildkanten zu laufen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Maske glätten: weicht die Übergänge unter dem Pinsel auf</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Maske aus dem Bild wählen: Klick auf eine Farbe oder Helligkeit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Maske füllen: füllt die ganze gewählte Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinsel mit Flächenfüllung: folgt zusammenhängenden Bereichen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinsel mit Strahlen: stoppt an Kanten in jeder Richtung vom Mittelpunkt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Nach Farbe wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Nach Helligkeit wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Toleranz der Auswahl: wie weit Farbe oder Helligkeit abweichen dürfen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Deckkraft des Pinsels</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Kantenerkennung: wie stark der Pinsel an Bildkanten hält</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Bild in Originalgröße zeigen (1:1)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung: links das ganze Bild, rechts die stärkste Vergrößerung</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Deckkraft, mit der die gewählte Maske über dem Bild gezeigt wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe, in der die gewählte Maske gezeigt wird</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fenster schließen und die Masken übernehmen</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen konnten nicht gespeichert werden</source>
        <translation>Die lokalen Anpassungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen stammen aus einer anderen Programmversion und wurden nicht geladen</source>
        <translation>Die lokalen Anpassungen stammen aus einer anderen Programmversion und wurden nicht geladen</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Undo-Eintrag</source>
        <translation>Undo-Eintrag</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>Undo-Einträge</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Löschen eines Undo-Punktes</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Soll dieser Undo-Punkt wirklich gelöscht werden?</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden: Der Ordner %1 oder ein neuerer Undo-Ordner lässt sich nicht entfernen oder umbenennen. Alle Undo-Punkte bleiben unverändert.</source>
        <translation>Der Undo-Punkt konnte nicht gelöscht werden: Der Ordner %1 oder ein neuerer Undo-Ordner lässt sich nicht entfernen oder umbenennen. Alle Undo-Punkte bleiben unverändert.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Zu diesem Undopunkt zurückkehren</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undopunkt löschen</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>SRCompare Window</source>
        <translation>Vergleich der Vergrößerung</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das gezoomte Bild, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das gezoomte Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Nebeneinander: links das gezoomte Bild, rechts das Original</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Nebeneinander: links das Original, rechts das gezoomte Bild</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Original weich interpolieren statt Pixel zu wiederholen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht mit dem sichtbaren Ausschnitt anzeigen</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Gezoomtes Bild</source>
        <translation>Gezoomtes Bild</translation>
    </message>
    <message>
        <source>Originales Bild</source>
        <translation>Originales Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Discard</source>
        <translation>Vergrößerung verwerfen und Fenster schließen</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Save</source>
        <translation>Vergrößerung behalten und Fenster schließen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Bildsequenz-Player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Gewichtung</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Geschwindigkeit</translation>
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
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Überblendet benachbarte Belichtungen weich ineinander; ausgeschaltet wird jeweils nur die nähere Belichtung gezeigt.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Wie stark die Gewichtungen der Belichtungen das Bild abdunkeln: dunkle Bereiche zählen beim Zusammenfügen wenig.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Spielt die Belichtungen vor und zurück.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Spielt die Belichtungen vorwärts und beginnt am Ende wieder von vorn.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Spielt die Belichtungen rückwärts und beginnt am Anfang wieder von hinten.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Startet oder pausiert die Wiedergabe.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Geschwindigkeit der Wiedergabe.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Setzt Modus, Geschwindigkeit und Anzeige auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Schließt den Bildsequenz-Player.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Blickrichtung, Drehung und Zoom auf den Anfang zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Vertikale Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Horizontale Mausrichtung umkehren</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Die Ansicht schwenkt von selbst durch das Panorama</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Panorama Viewer schließen</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Interface Stil anpassen</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Stil anpassen</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>helles Design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>rundes Design</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Farbton der Oberfläche wählen: klicken oder ziehen</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Farbe</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Hellere Farbtöne zur Auswahl</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Schaltflächen und Rahmen mit runden Ecken</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Farbe und Design übernehmen</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fenster schließen, nichts ändern</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-Bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>Jpeg 8-Bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-Bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-Bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>Jpeg 16-Bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>Open EXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-Bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Floatmap 32-Bit (*.pfm)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Belichtungsreihen-Browser</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Quelldaten</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Zuordnung:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Wählen Sie, wie die Bilder zu Belichtungsreihen zusammengefasst werden</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatische Zuordnung</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>%1-Bilder Gruppierung</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Unterverzeichnisse einbeziehen</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Bilder der Unterordner einlesen</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Ordner für die Ergebnisbilder auswählen</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Zielformat:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisbilder wählen</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Dateien auf Festplatte umsortieren</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Bilddateien jeder Reihe umbenennen und verschieben, statt sie zu verarbeiten</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Namensmaske:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Muster für die neuen Dateinamen</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Namensmaske leeren</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Standard-Namensmaske einsetzen</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Originaldateien löschen</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Die Originaldateien nach dem Umsortieren löschen</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Unterverzeichnis pro Sequenz anlegen</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Jede Reihe in einen eigenen Unterordner legen</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Dateifilter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Nur Bilder dieses Dateityps einlesen</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Kamera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>Jpeg</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>Tif</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>Png</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR-Formate</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Textfilter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Nur Dateien einlesen, deren Name diesen Text enthält (Eingabe mit Return)</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Textfilter leeren</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>HDR Vorbereitung:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Ladeoptionen für die Reihen einstellen (Ausrichtung, Geisterbilder, RAW)</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR-Preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Zusammenführung aller Reihen</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Voreinstellung für die Nachbearbeitung aller Reihen</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panorama</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Linker und rechter Bildrand gehen ineinander über</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatische Bildoptimierung</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Alle fünf Optimierungen für jede Reihe einschalten</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Belichtungsreihen</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die gefundenen Belichtungsreihen; nur die angehakten werden verarbeitet</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Alle Reihen zur Verarbeitung auswählen</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Keine Reihe verarbeiten</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Einzelbilder entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Reihen aus nur einem Bild aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Ausgewählte Bilder laden</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Die angeklickten Bilder als eine Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen des Fensters zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fenster schließen, ohne zu verarbeiten</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Alle angehakten Reihen verarbeiten und speichern</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Browser schließen</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Bitte gültigen Quell &amp; Zielordner wählen...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;br&gt;Wählen Sie einen Quellordner: seine Bilder werden zu Belichtungsreihen zusammengefasst. Wählen Sie Zielordner, Format und die Voreinstellungen für Zusammenführung und Look; &lt;i&gt;Starten&lt;/i&gt; verarbeitet und speichert jede angehakte Reihe. Mit der rechten Maustaste ändern Sie die Zuordnung einer Reihe.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Belichtungsreihen-Browser&lt;/b&gt;&lt;br&gt;Wählen Sie einen Ordner: seine Bilder werden als Belichtungsreihen gezeigt. Ein Doppelklick auf die Vorschau einer Reihe öffnet sie als Projekt; angeklickte Bilder laden Sie mit &lt;i&gt;Ausgewählte Bilder laden&lt;/i&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch Dateisortierung wurde aktiviert.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Quellpfad auswählen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Zielpfad auswählen</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Der Quellordner wird nach Dateien durchsucht.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Order wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Previews der gefundenen Belichtungsreihen werden erzeugt...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Der Quellordner enthält keine Bilddateien.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Belichtungsreihen anpassen oder Berechnung starten</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Bildersuche abgeschlossen</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätze Restzeit</translation>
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
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen</source>
        <translation>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden.</source>
        <translation>Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen</source>
        <translation>Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Bitte wählen Sie eine oder mehrere Dateien aus.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Gefundene Belichtungsreihe: angehakt wird sie verarbeitet; rechte Maustaste für die Zuordnung</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Gefundene Belichtungsreihe: Doppelklick auf die Vorschau öffnet sie, ein Klick wählt ein Bild</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Als Projekt öffnen</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Belichtungsreihe deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Belichtungsreihe entfernen</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Bild in neue Reihe verschieben</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Bild ausschneiden</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR Berechnung</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>CBatchResort</name>
    <message>
        <source>Zielordner fehlt oder kann nicht angelegt werden, nicht kopiert: %1 -&gt; %2</source>
        <translation>Zielordner fehlt oder kann nicht angelegt werden, nicht kopiert: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Zieldatei existiert bereits, nicht kopiert: %1 -&gt; %2</source>
        <translation>Zieldatei existiert bereits, nicht kopiert: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden: %1 -&gt; %2</source>
        <translation>Datei konnte nicht kopiert werden: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie unvollständig und entfernt: %1 -&gt; %2</source>
        <translation>Kopie unvollständig und entfernt: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie konnte nicht umbenannt werden und wurde entfernt: %1 -&gt; %2</source>
        <translation>Kopie konnte nicht umbenannt werden und wurde entfernt: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Originaldatei konnte nicht gelöscht werden: %1</source>
        <translation>Originaldatei konnte nicht gelöscht werden: %1</translation>
    </message>
</context>
</TS>
