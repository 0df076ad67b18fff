<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and caption</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Picture proportions</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Custom ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Half-frame 35 mm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Reset the selection to the ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width of the ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height of the ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guides</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guides at the golden ratio</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guides at thirds</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Mark the centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirror the spiral left to right</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirror the spiral top to bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Caption text</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Box behind the caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Caption at the bottom</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Caption at the top</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Reset everything</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Close without cropping</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Save with crop and caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Do not save</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of images that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Temporarily re-exposing the master image</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is being temporarily re-exposed</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the preview exposure series</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Determining exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalising weight maps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Smoothing weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing exposure series</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Denoising HDR image</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>Die Bildgröße im Projekt ist ungültig</source>
        <translation>The image size in the project is invalid</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Die Datei fehlt oder ist beschädigt</source>
        <translation>The file is missing or damaged</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Shape areas</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Sharp</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Faint display</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shape areas</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Delete all shape areas?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape: diamond to rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge: soft to sharp</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Strength of the effect</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Add an area that applies the effect</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Add an area that removes the effect</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Invert the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Duplicate the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Delete the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Invert all areas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Show no areas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Show the selected area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Show all areas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Select the next area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Select the previous area</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Delete all areas</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Close the editor</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht gestartet werden</source>
        <translation>Loading could not be started</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
</context>
<context>
    <name>CProjectFile</name>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brelvio</source>
        <translation>About Brelvio</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright &amp;copy; 2026 the Brelvio developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/en/CODE_HOMEPAGEURL&quot;&gt;www.brelvio.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brelvio is developed by the Brelvio team.&lt;/p&gt;&lt;p&gt;Thanks to everyone who sent exposure series, RAW files and bug reports, and to the translators of the German and French editions.&lt;/p&gt;&lt;p&gt;Cursors, icons, splash picture and style sheets are drawn for this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Libraries of the program&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6 (Core, Gui, Widgets, Xml, Network) &amp;ndash; GNU Lesser General Public License v3 (LGPLv3), &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;&lt;/li&gt;&lt;li&gt;FreeImage 3.18 &amp;ndash; FreeImage Public License 1.0, or GNU General Public License v2/v3 (GPL), &lt;a href=&quot;https://freeimage.sourceforge.io/license.html&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;/li&gt;&lt;li&gt;zlib &amp;ndash; zlib License, &lt;a href=&quot;https://zlib.net/zlib_license.html&quot;&gt;zlib.net&lt;/a&gt;&lt;/li&gt;&lt;li&gt;OpenCL ICD loader (ocl-icd) &amp;ndash; BSD 2-Clause License; Khronos OpenCL headers &amp;ndash; Apache License 2.0, &lt;a href=&quot;https://github.com/KhronosGroup/OpenCL-Headers&quot;&gt;github.com/KhronosGroup/OpenCL-Headers&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Used only to build and test the program, not part of it&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;GoogleTest &amp;ndash; BSD 3-Clause License&lt;/li&gt;&lt;li&gt;Google Benchmark &amp;ndash; Apache License 2.0&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close the about window</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variants browser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Close the browser and keep the current variant</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - it will be loaded automatically at the next regular start of the program.</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a Gradient Preset</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient as the operator&apos;s mask</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Smooth display on/off</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Rotate 90 degrees left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotate 90 degrees right</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Align: shift</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Align: rotation</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Align: zoom</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Brush shape</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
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
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Size of the brush</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Weight to zero</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Weight blending</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>full</source>
        <translation>full</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Weight a brush stroke blends towards</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Full weight</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Enable tool tips</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Reset HDR algorithms</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic restore point before RAW development</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Brelvio project file</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>An automatically saved project was found. Do you want to load it?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Load single image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Load exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Exposure series browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Quillon&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;Quillon&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Quillon&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;Quillon&apos; product family to send to.</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR + Tonemapping)...</source>
        <translation>Batch processing (HDR + tone mapping)...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR)...</source>
        <translation>Batch processing (HDR)...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set restore point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Brelvio Homepage</source>
        <translation>Brelvio home page</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Supported RAW cameras...</translation>
    </message>
    <message>
        <source>Über Brelvio...</source>
        <translation>About Brelvio...</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Go to restore point</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Brelvio updatePage</source>
        <translation>Brelvio update page</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Paint red weight</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Paint green weight</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Paint blue weight</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Soft brush</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Flat brush</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Small brush</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Small to medium brush</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Medium brush</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Medium to large brush</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Large brush</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatic ghost removal for the whole image</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Erase all painted weights</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Painting tools</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Free style</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Small font</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Medium font</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Large font</translation>
    </message>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Adjust interface style</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64-bit</translation>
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
        <translation>https://www.brelvio.example/en/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>UpdatePage URL</source>
        <translation>https://www.brelvio.example/en/update/CODE_UPDATEPAGEURL</translation>
    </message>
    <message>
        <source>Brelvio Start</source>
        <translation>&lt;h2&gt;Welcome to Brelvio&lt;/h2&gt;&lt;p&gt;Load an exposure series, a single image or a project.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/en/CODE_HOMEPAGEURL&quot;&gt;Brelvio on the web&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Click the link to download it</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image shown:</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Project cannot be overwritten</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The selected crop is below the minimum size. The crop is adjusted</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>At most %1 images can be loaded.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>The image size cannot be changed in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone program.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Loading is not possible during batch processing.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>New image data cannot be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatic ghost correction</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Really delete the current weights and replace them by an automatic ghost correction?</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Delete weight maps</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Really delete the current weights?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projektdatei ist beschädigt.</source>
        <translation>Project file is damaged.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Restore point storage</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Little space is left for further restore points. Do you want the restore points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>will be saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>will be saved as 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>will be saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>will be saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>will be saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>will be saved as 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>will be saved as 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>will be saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>will be saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>will be saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>will be saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the picture.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Unknown file format:</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>The settings could not be saved.</translation>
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
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log or continue</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>File could not be loaded.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating denoising</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>Projektfehler: %1 Teil(e) des Projekts wurden nicht berücksichtigt</source>
        <translation>Project error: %1 part(s) of the project were not taken into account</translation>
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
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up restore data</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>HDR creation</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost correction</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Restore point recovery</translation>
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
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Press space to stop</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Removing ghosts</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating the gallery</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Press Esc to cancel</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Presets of the merge method</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing level of the chosen method</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Black and white point method</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>How the black and white points of the HDR picture are found</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>weighted black and white point</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Weight the black and white points by their frequency</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swap near and far in the depth map</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>How strongly the depth map is smoothed</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Save the depth map as a picture</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Steepness and position of the fusion&apos;s tone curve</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Fit the dynamics for high contrast</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Fit the dynamics to the mean brightness</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compress the dynamics strongly</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The fusion&apos;s tone curve</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>The dynamic range of the last merge</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>Choose here the method that merges the exposures into the HDR picture, and its settings.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamics: full-size mode only</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamics:</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics fitting</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The HDR dynamics fitting is best run in preview mode. Switch it on meanwhile?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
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
        <translation>Finish and hand the result back to Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish and hand the result back to Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Cancel the hand-over and close the program</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR fusion profiles</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Load a stored fusion profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Save the current settings as a profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Delete the chosen profile</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Add profile files to the profile collection</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Write the current settings to a profile file</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Discrete or integral fusion</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete fusion (32 bit)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral fusion (64 bit, Ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene the integral fusion weighs for</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: interior and exterior</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Discrete or integral fusion</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choose profile</translation>
    </message>
    <message>
        <source>Profil laden</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; kann nicht gelesen werden.</source>
        <translation>The profile &apos;%1&apos; cannot be read.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht geschrieben werden.</source>
        <translation>The profile &apos;%1&apos; could not be written.</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Name the profile</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Give the profile a name:</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>No profile chosen</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>No profile is chosen to delete.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Delete a profile</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Delete the profile &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>The profile &apos;%1&apos; could not be deleted.</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Import profiles</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Imported profiles</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Profiles not imported</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Error code</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>a profile of that name exists</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>copying failed</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Import profiles</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>No profile chosen</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>No profile is chosen to export.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MyProfile</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Export fusion profile</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Remove the ghosts of moving subjects automatically</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Optimise automatically</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Search the method and strength of the ghost removal</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Find ghosts tile by tile instead of over the whole picture</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of subject for the local detection</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Race cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly the removal enters the picture</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sensitively ghosts are found</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Ghost removal for panoramas</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch off automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch on automatic ghost removal?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch off ghost removal?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Automatic ghost optimisation</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>The ghost optimisation is best run in preview mode. Switch it on meanwhile?</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Luminance sharpness sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Luminance sharpness soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Luminance sharpness very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Colour sharpness sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Colour sharpness soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Colour sharpness very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Slide scan sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Slide scan normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Slide scan soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Slide scan very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Slide scan intensive sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Slide scan intensive normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Slide scan intensive soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Slide scan intensive very soft</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminance distance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Colour mix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminance entropy</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Linear luminance</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Luminance sharpness</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Colour sharpness</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Slide scan</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Slide scan intensive</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Denoising</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>little</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the weighting</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>How strongly halos at edges are evened out</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>How strongly the noise of the dark exposures is reduced</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weights towards the dark or bright exposures</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>How soft the transitions between the exposures are</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>The mean of all exposures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Weighs each exposure by its information content</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Weighs by the distance to the middle brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Weighs the colour channels separately</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Entropy of the brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Brightness and colour together</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Linear weighting of the brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Prefers the sharpest exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Prefers the exposure with the sharpest colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>For scanned slides</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>For scanned slides of strong contrast</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
</TS>
