<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>CPlaceholderPreview</name>
    <message>
        <source>Aktualisieren</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>passende Größe</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Zusatzfunktionen ein-/ausblenden</translation>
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
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Quillon'-Produktfamilie.</source>
        <translation>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Quillon'-Produktfamilie.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Quillon'-Produktfamilie für die Übertragung.</source>
        <translation>Wählen Sie eine Anwendung der 'Quillon'-Produktfamilie für die Übertragung.</translation>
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
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>Brelvio 5</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NORMAL</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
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
        <translation>&lt;h2&gt;Willkommen bei Brelvio&lt;/h2&gt;&lt;p&gt;Laden Sie eine Belichtungsreihe, ein Einzelbild oder ein Projekt.&lt;/p&gt;&lt;p&gt;&lt;a href="https://www.brelvio.example/de/CODE_HOMEPAGEURL"&gt;Brelvio im Web&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
</TS>
