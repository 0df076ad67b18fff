<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window Title</source>
        <translation>RAW Adjustment</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Unedited</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Sets every value back to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applies the settings to every image of the exposure series.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without applying the settings.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Sets the values back to those stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera profiles: stored settings per camera and ISO speed.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Saves the current values into the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Selects the profile of this exposure series' camera.</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Das Profil "%1" konnte nicht gespeichert werden.</source>
        <translation>The profile "%1" could not be saved.</translation>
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
        <translation>Preview mode: on – the preview is calculated quickly on the reduced preview picture; off – on the full-size picture.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Smooth display: the zoomed picture is shown smoothly scaled.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom: from the fitted picture up to ten screen pixels per picture pixel; the mouse wheel and a double-click zoom too.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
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
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Shows a grid over the preview for straightening lines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Picks the white balance reference colour from the preview</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Resets the reference colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets every value of this section to its default</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Show all sections</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Show only the section %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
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
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating the rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating the shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating the zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating the detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating the micro-detail alignment</translation>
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
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series hold?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Three (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Five (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Nine (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage</source>
        <translation>was not aligned: no search step found a better position</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe fehlt im Projekt</source>
        <translation>The exposure series is missing from the project</translation>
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
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Dust and scratch retouch</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the selected correction?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all corrections?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Search the best source area automatically</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Delete the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>New correction: the next click on the picture places it</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Search the source areas of all corrections again</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Show all source areas</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Show the variation picture: makes dust and scratches visible</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Apply the corrections to the picture</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensity of the variation picture</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Magnification of the picture view</translation>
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
        <source>Texturen werden beim ersten Gebrauch gezeichnet: %1 Dateien</source>
        <translation>Drawing the textures on first use: %1 files</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Save web animation...</translation>
    </message>
    <message>
        <source>Video-Animation speichern...</source>
        <translation>Save video animation...</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Made with</translation>
    </message>
    <message>
        <source>Der Bildordner konnte nicht angelegt werden.</source>
        <translation>The picture folder could not be created.</translation>
    </message>
    <message>
        <source>Die Einzelbilder der Animation konnten nicht gespeichert werden.</source>
        <translation>The frames of the animation could not be saved.</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden.</source>
        <translation>The web animation could not be saved.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>The video could not be saved.</translation>
    </message>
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
        <source>Beispiel: Atrium</source>
        <translation>Example: Atrium</translation>
    </message>
    <message>
        <source>Beispiel: Schreibtisch</source>
        <translation>Example: Desk</translation>
    </message>
    <message>
        <source>Beispiel: Mount Tamalpais</source>
        <translation>Example: Mount Tamalpais</translation>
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
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate at full size?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate at full size for Send To?</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App could not be started.</translation>
    </message>
    <message>
        <source>Der Exportordner &quot;%1&quot; ist kein privater Ordner dieses Benutzers. Es wurde nichts gespeichert.</source>
        <translation>The export folder &quot;%1&quot; is not a private folder of this user. Nothing was saved.</translation>
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben werden.</source>
        <translation>The transfer file names no export folder: the result image cannot be handed back.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough RAM available for saving.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert.</source>
        <translation>The exposure series has no depth map. Nothing was saved.</translation>
    </message>
    <message>
        <source>Die Rückseitenform %1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert.</source>
        <translation>There is no back shape %1 (0, 1 and 2 are allowed). Nothing was saved.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Not enough memory available for the VRML export.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose the save folder</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Export exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Create exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe kann nur als .tif (8 Bit) oder .tiff (16 Bit) exportiert werden:</source>
        <translation>The exposure series can only be exported as .tif (8 bit) or .tiff (16 bit):</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild vorhanden.</source>
        <translation>There is no result image.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte: es wurde nichts gespeichert.</source>
        <translation>The exposure series has no depth map: nothing was saved.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on needs at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht importiert:</source>
        <translation>The add-on was not imported:</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert. Es wurde nichts verändert.</source>
        <translation>This add-on is already installed. Nothing was changed.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname der Effektdatei:</source>
        <translation>Invalid file name of the effect file:</translation>
    </message>
    <message>
        <source>Ungültiger Name der Voreinstellungen:</source>
        <translation>Invalid name of the presets:</translation>
    </message>
    <message>
        <source>Der Ordner liegt nicht im Ordner des Addons:</source>
        <translation>The folder does not lie in the add-on&apos;s folder:</translation>
    </message>
    <message>
        <source>Das Addon enthält eine Verknüpfung:</source>
        <translation>The add-on contains a link:</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht kopiert werden:</source>
        <translation>The following files could not be copied:</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons could be found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Für dieses Addon wurde keine gültige Indexdatei gefunden. Es wurde nichts entfernt.</source>
        <translation>No valid index file was found for this add-on. Nothing was removed.</translation>
    </message>
    <message>
        <source>Die Indexdatei nennt eine Datei außerhalb des Addon-Ordners. Es wurde nichts entfernt.</source>
        <translation>The index file names a file outside the add-on&apos;s folder. Nothing was removed.</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht entfernt werden:</source>
        <translation>The following files could not be removed:</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect with the next start of the main program.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were found.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Deactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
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
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings of this tab to their defaults</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard changes not yet applied and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply and save the settings</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Enable tool tips</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tool tips</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Saving undo steps</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Maximum undo steps</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Minimum free disk space</translation>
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
        <translation>Preview size</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>The file for the external program is saved in the folder of the source image, with prefix and suffix in its name.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Use SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Supersampling (longer calculation)</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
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
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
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
        <translation>PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>First view</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Show first:</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Reset the HDR algorithms</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its defaults</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always ask safety questions</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Automatic undo points</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show the image preparation on import</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Start the image browser with the last used folder</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Turn on &apos;Include sub-folders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value with which HDR images are shown and processed (0.1 to 9.9).</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applies the HDR gamma value in the image view too.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Turns calculations on the graphics card (OpenCL) on or off.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Shows these hints while the mouse rests over a control.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo points with the project; the project file grows accordingly.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>The highest number of undo points; older ones are deleted.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>At least this much disk space is kept free; older undo points are deleted for it.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>The preview shows every image pixel as one screen pixel.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>A small preview for quick feedback.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>The size of the preview in megapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>The file format in which the result is handed to external programs.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text in front of the export file name.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text after the export file name.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>The program that result images are handed to.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Default folder of projects; empty: the folder used last.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Default folder of exposure series; empty: the folder used last.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Default folder of single images; empty: the folder used last.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Default folder of result images; empty: the folder used last.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of saved JPEG files: higher gives larger files.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimised Huffman tables: slightly smaller files.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Progressive JPEG files build up step by step while loading.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>The lossless compression of saved TIFF files.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>The compression level of saved PNG files.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Interlaced PNG files build up step by step while loading.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which image is shown first after loading.</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Resets the HDR algorithms to their defaults for a new project.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Resets the grain to its defaults for a new project.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before actions that delete or replace data.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Takes an undo point before RAW development.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Takes an undo point before painting weights.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Takes an undo point before the sensor defect correction.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Takes an undo point before selective painting.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Shows the image preparation when images are imported.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Opens the image browser in the folder used last.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Includes sub-folders by default.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language takes effect when the program is started again.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching the safety questions off is dangerous.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>An external program was this program itself and has been removed.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Filename</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist kein ausführbares Programm.</source>
        <translation>The chosen file is not an executable program.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;p&gt;&lt;b&gt;Program&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Default folders: where file dialogs start for each kind of file. An empty field: the folder used last.&lt;/p&gt;&lt;p&gt;Language: takes effect after a restart. OpenCL: calculations on the graphics card.&lt;/p&gt;&lt;p&gt;Export: the format and name of the file an external program receives, and up to four external programs, one of which is chosen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tool tips&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Short hints on a control while the mouse rests on it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The HDR gamma value decides how bright HDR images are converted; if chosen, it applies to the image view too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Undo points keep intermediate states. The highest number and the minimum free disk space limit them; older points are then deleted.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Preview size&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The preview is calculated at the chosen size: in megapixels, pixel for pixel (1:1) or small and fast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;File formats&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The settings with which result images are saved as JPEG, TIFF and PNG: quality, compression and layout of the file.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatics&lt;/b&gt;&lt;/p&gt;&lt;p&gt;What the program does by itself: which image appears after loading, what a new project resets, whether it asks before dangerous actions, before which tools an undo point is taken, and how the image preparation and the image browser start.&lt;/p&gt;</translation>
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
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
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
        <translation>Textures</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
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
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sidebar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Are you sure you want to delete '%1'?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>File not found.
Please verify the correct file name was given.</source>
        <translation>File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>Directory not found.
Please verify the correct directory name was given.</source>
        <translation>Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find Directory</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date Modified</translation>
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
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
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
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Brelvio project file</translation>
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
    <name>CExposureDock</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal weights</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Weights by luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Weights by congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Weights by luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>How the global weights are spread over the exposures of the series.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switch this exposure of the series on or off.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;p&gt;The exposures of the open series with their weights. Click a thumbnail to show the exposure or its weight map; the coloured field chooses the exposure whose weights you paint.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series of %n image</numerusform>
            <numerusform>Exposure series of %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Show the exposure; a second click shows the result again.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Show the weight map of the exposure.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Choose the colour that paints this exposure’s weights.</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Make this exposure the master.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>A synthetic exposure, derived from the master.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove exposure</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>How strongly this exposure enters the result.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Change the exposure of this image afterwards.</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>add a synthetic exposure</translation>
    </message>
</context>
<context>
    <name>CExifDock</name>
    <message>
        <source>GPS-Position auf einer Karte öffnen</source>
        <translation>Show the GPS position on a map</translation>
    </message>
    <message>
        <source>tooltip GPS-Position auf einer Karte öffnen</source>
        <translation>Opens the master exposure’s capture position on a map in the browser.</translation>
    </message>
</context>
<context>
    <name>CHistogramDock</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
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
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance curve.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red curve.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green curve.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue curve.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the cumulative histogram.</translation>
    </message>
</context>
<context>
    <name>CHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History viewer</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Show results made from images.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Show saved projects.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Show only the entries of this period.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Delete every entry of the history.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Browse the entries automatically.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Close the history.</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete every history entry for good?</translation>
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
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone mapping operators: a double click adds one to the chosen filters.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Post-processing filters: search, filter by importance, add with a double click.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Show filters of every importance.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Show only the most important filters.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Show only filters of medium importance.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Show only rarely used filters.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Search filters by name.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect in percent.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choose a texture.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Play the slider as a preview.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edit the effect's areas.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copy the areas.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Paste the areas.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choose an area preset.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Remove all shapes of this effect. The effect itself stays in “Chosen filters”; a double click on its row, or “remove” in the row’s context menu, removes it.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Crossfade</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratic division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Switch on the filters up to the selected one, the rest off</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Switch on the selected filter only</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Switch off all chosen filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The chosen filters in the order they are calculated: the tick switches a filter on or off, dragging reorders, a double click removes.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Filters wrap around the left and right edges (360 degree panorama).</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Show the selected slider&apos;s radius over the image</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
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
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Dieser Operator ist nicht verfügbar; er bleibt unverändert in der Liste.</source>
        <translation>This operator is not available; it stays in the list unchanged.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback runs in preview mode only. Switch preview mode on now?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all shapes from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all shapes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all shapes of this effect?</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Save curve</translation>
    </message>
    <message>
        <source>Kurve laden</source>
        <translation>Load curve</translation>
    </message>
    <message>
        <source>Kurven (*.ini)</source>
        <translation>Curves (*.ini)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ebenenmodus %1</source>
        <translation>Layer mode %1</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Magnifier: the merged HDR result on the left, the finished picture on the right, both at full size. A click switches the split; %1 holds the magnifier in place.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>How the tone mapping renders the light of the scene</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>A bright scene in daylight</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>The subdued light of dusk</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>A dark scene at night</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects fine detail in the tone mapping</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Smart colour space (SCA)</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>How the tone mapping adapts the colour space to the picture</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>No adaption, adaption to the image mean, or an adaption for every pixel</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Image mean</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Supersampling</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Show the adaption map in place of the result</translation>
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
        <translation>Finish and hand the result back to Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish and hand the result back to Photoshop</translation>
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
        <source>Farbtonungen</source>
        <translation>Colour toning</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tone the picture with a colour</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Save the editing as an animation for a web page</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>HDR fusion profiles</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusions Profile</source>
        <translation>Saved profiles of the HDR fusion</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>Fusion kind, scenario and algorithm of the HDR merge</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Which special functions are still switched on</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip Grauwandlung</source>
        <translation>Black and white conversion through a colour filter</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>The look of an analogue film</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Find and stress the structures in the picture</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatic optimisations that learn your corrections</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reduces noise automatically with the strength computed for this image</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Your deviation from the optimal noise reduction; the light mark shows the optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal value</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Balances brightness and tonal values automatically</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Your deviation from the optimal tonal value; the light mark shows the optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Strengthens the local contrast automatically</translation>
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
        <source>tooltip Klarheit Slider</source>
        <translation>Your deviation from the optimal clarity; the light mark shows the optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal vibrance</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Adjusts the colour vibrance automatically</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Your deviation from the optimal vibrance; the light mark shows the optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpens the finished image automatically</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Your deviation from the optimal sharpness; the light mark shows the optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Compare the variants of the optimisation types</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The style in which the optimisations shape the image</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Forget every learned trend and set the opacity to 100 %</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switch all five optimisations on with their learned trends</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switch all five optimisations off</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>How strongly the optimisations act as a whole</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all learned trends be deleted?</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Filmkorn</source>
        <translation>Natural and fractal grain</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Restrict adjustments to painted areas</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Remove scratches and sensor spots</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finish the result with the assistants</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Edit the result with single filters</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;b&gt;Expert mode&lt;/b&gt;&lt;p&gt;Here the HDR result is finished: in Finish mode with the assistants, in Expert mode with single filters.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;A slider's play button shows its effect as an animation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;In 360 degree panorama mode the filters work across the left and right edges.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Sky/clouds</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Clouds/fog</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sand/stones</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Reset the colour filter: no filter effect</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>No colour filter: every colour equally bright</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Red filter: dark sky, light skin, strong contrast</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Orange filter: darker sky, fewer freckles</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Yellow filter: gently darkened sky, clouds brought out</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Green filter: light foliage, natural skin tones</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Cyan filter: light water and sky</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Blue filter: light sky, dark reds, haze brought out</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Violet filter: dark greens, light blues and reds</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the colour filter of the black-and-white conversion</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the colour filter</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Landscape: plants, blue sky, clouds and fog</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Old town: sky, wood and stone, concrete and clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Beach: sand, water and sky, clouds and spray</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Flowers: sky, blossoms and plants</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forest: green leaves, autumn leaves, sky and clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Desert: sand and stones, plants, sky and clouds</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Snowy mountains: snow and clouds, blue sky, plants</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Sharpness: areas of high, medium and low sharpness</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Brightness: highlights, midtones and shadows</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Colour: strong, normal and weak saturation</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Show the detected classes in their marking colours</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Set every class to 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Set every class to 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>How strongly this class takes part in the processing</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the class borders</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Show every film type side by side</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Apply no film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the post-processing (otherwise after it)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the post-processing</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>How strongly the film type acts</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Graining</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>How much grain the film type adds</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Film grain as on analogue film</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Reset the natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Switch the natural film grain on or off</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Draw a new grain pattern</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Shape of the grains</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Film speed: the higher, the stronger the grain</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Size of the grains</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain over the whole picture</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain in the highlights only</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain in the shadows only</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in highlights and shadows</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Reset the fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Switch the fractal film grain on or off</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Film speed of the fractal grain</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Fineness of the fractal grain</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Go to the film type</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type on</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Switch the film type off</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Go to the optimizer</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimizer on</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switch every optimizer off</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Go to the natural film grain</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain on</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Reset the natural film grain</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Go to the fractal film grain</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain on</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Reset the fractal film grain</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions on</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithm</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choose a profile</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Show every metric side by side</translation>
    </message>
    <message>
        <source>Tooltip HDR-Algorithmen Browser Button</source>
        <translation>Show every HDR algorithm side by side</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>The algorithm that merges the exposures</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Show every fusion profile side by side</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Load a saved fusion profile</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Paint masks that limit adjustments to parts of the picture</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Apply the local adjustments or not</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Apply the local adjustments before the optimizer&apos;s last pass</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open the retouch window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Remove scratches and sensor dust with clone stencils</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Apply the clone stencils or not</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>show all filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>panorama filters only</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>show no filters</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pick a colour in the picture</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Click the position in the picture</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>over-exposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>under-exposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>over-expand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>deep shadow</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>artistic</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>constant low</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>leave out extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protect extremes</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load the curve from a file</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Tone mapping Fattal: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Radius</source>
        <translation>Tone mapping Fattal: sets Radius.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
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
        <source>tooltip TM Fattal Intensität</source>
        <translation>Tone mapping Fattal: sets Intensity.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Lichtkompression</source>
        <translation>Tone mapping Fattal: sets Highlight compression.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Makrodetail</source>
        <translation>Tone mapping Fattal: sets Macro detail.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Mikrodetail</source>
        <translation>Tone mapping Fattal: sets Micro detail.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Maskierung</source>
        <translation>Tone mapping Fattal: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the effect is blended with the picture below.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Areas the effect applies to.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping mean</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Tone mapping mean: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Radius</source>
        <translation>Tone mapping mean: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Intensität</source>
        <translation>Tone mapping mean: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Lichtkompression</source>
        <translation>Tone mapping mean: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Makrodetail</source>
        <translation>Tone mapping mean: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Mikrodetail</source>
        <translation>Tone mapping mean: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Maskierung</source>
        <translation>Tone mapping mean: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping mean exponent</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Tone mapping mean exponent: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Radius</source>
        <translation>Tone mapping mean exponent: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Intensität</source>
        <translation>Tone mapping mean exponent: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Lichtkompression</source>
        <translation>Tone mapping mean exponent: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Makrodetail</source>
        <translation>Tone mapping mean exponent: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Mikrodetail</source>
        <translation>Tone mapping mean exponent: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Maskierung</source>
        <translation>Tone mapping mean exponent: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Tone mapping sigmoid: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Radius</source>
        <translation>Tone mapping sigmoid: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Intensität</source>
        <translation>Tone mapping sigmoid: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Lichtkompression</source>
        <translation>Tone mapping sigmoid: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Makrodetail</source>
        <translation>Tone mapping sigmoid: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Mikrodetail</source>
        <translation>Tone mapping sigmoid: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Maskierung</source>
        <translation>Tone mapping sigmoid: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Tone mapping surreal: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Radius</source>
        <translation>Tone mapping surreal: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Intensität</source>
        <translation>Tone mapping surreal: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Lichtkompression</source>
        <translation>Tone mapping surreal: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Makrodetail</source>
        <translation>Tone mapping surreal: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Mikrodetail</source>
        <translation>Tone mapping surreal: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Maskierung</source>
        <translation>Tone mapping surreal: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Tone mapping intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Tone mapping intense: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Radius</source>
        <translation>Tone mapping intense: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Intensität</source>
        <translation>Tone mapping intense: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Lichtkompression</source>
        <translation>Tone mapping intense: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Makrodetail</source>
        <translation>Tone mapping intense: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Mikrodetail</source>
        <translation>Tone mapping intense: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Maskierung</source>
        <translation>Tone mapping intense: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Tone mapping colour constancy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Tone mapping colour constancy: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Radius</source>
        <translation>Tone mapping colour constancy: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Intensität</source>
        <translation>Tone mapping colour constancy: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Lichtkompression</source>
        <translation>Tone mapping colour constancy: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Makrodetail</source>
        <translation>Tone mapping colour constancy: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Mikrodetail</source>
        <translation>Tone mapping colour constancy: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Maskierung</source>
        <translation>Tone mapping colour constancy: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Iterative tone mapping contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Iterative tone mapping contrast: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Radius</source>
        <translation>Iterative tone mapping contrast: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Intensität</source>
        <translation>Iterative tone mapping contrast: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Lichtkompression</source>
        <translation>Iterative tone mapping contrast: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Makrodetail</source>
        <translation>Iterative tone mapping contrast: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Mikrodetail</source>
        <translation>Iterative tone mapping contrast: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Maskierung</source>
        <translation>Iterative tone mapping contrast: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Iterative tone mapping brilliance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Iterative tone mapping brilliance: brings the wide brightness range of the HDR picture down to screen and print.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Radius</source>
        <translation>Iterative tone mapping brilliance: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Intensität</source>
        <translation>Iterative tone mapping brilliance: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Lichtkompression</source>
        <translation>Iterative tone mapping brilliance: sets Highlight compression.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Makrodetail</source>
        <translation>Iterative tone mapping brilliance: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Mikrodetail</source>
        <translation>Iterative tone mapping brilliance: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Maskierung</source>
        <translation>Iterative tone mapping brilliance: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Denoise colour clouds</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Denoise colour clouds: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Denoise colour clouds: sets Radius.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Denoise colour clouds: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Denoise colour clouds: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Denoise (banding)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Denoise (banding): improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Denoise (banding): sets Radius.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Denoise (banding): sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Denoise (banding): the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Edge enhancer: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Edge enhancer: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation>Edge enhancer: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Edge enhancer: sets Micro detail.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Edge enhancer: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Hue edge enhancer: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Hue edge enhancer: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Hue edge enhancer: sets Macro detail.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Hue edge enhancer: sets Micro detail.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Hue edge enhancer: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpen: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Sharpen: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Sharpen: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Sharpen luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Sharpen luminance (HD): improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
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
        <translation>Sharpen luminance (HD): sets Quality.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Denoise (soften)</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Sharpen HD gradient</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Adaptive sharpness</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Reduce camera shake</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Reduce motion blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Denoise (soften): smooths flat areas and leaves contours alone.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Sharpen HD gradient: raises the local contrast of contours and leaves flat areas alone.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Adaptive sharpness: sharpens along the local structure, edges more than flat areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Reduce camera shake: estimates the blur of a shaken camera from the picture and reduces it.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduce motion blur: reduces blur along the direction of the drawn line.</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Colour correction</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Shake</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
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
        <translation>Denoise (soften): sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Denoise (soften): sets Contours.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Denoise (soften): sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Denoise (soften): sets Quality.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Denoise (soften): the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Sharpen HD gradient: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Sharpen HD gradient: sets Contours.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Sharpen HD gradient: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Sharpen HD gradient: sets Quality.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Sharpen HD gradient: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Adaptive sharpness: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Adaptive sharpness: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Adaptive sharpness: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Adaptive sharpness: sets Artefacts.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Adaptive sharpness: sets Noise reduction.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Adaptive sharpness: sets Colour correction.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Reduce camera shake: sets Shake.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Reduce camera shake: sets Type.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Reduce camera shake: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Reduce camera shake: sets Fineness.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Reduce camera shake: sets Quality.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Reduce camera shake: sets Artefacts.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Reduce camera shake: sets Noise reduction.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Reduce motion blur: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Reduce motion blur: sets Direction.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Reduce motion blur: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Denoise: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Denoise: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Denoise: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Denoise (median): improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Denoise sky: improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Denoise sky: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Denoise sky: sets Sharpness.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Denoise sky: choose Sky colour on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Denoise (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Denoise (min-max): improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Denoise (iterative)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Denoise (iterative): improves the sharpness and noise of the result.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Radius</source>
        <translation>Denoise (iterative): sets Radius.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Iterationen</source>
        <translation>Denoise (iterative): sets Iterations.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Schärfe</source>
        <translation>Denoise (iterative): sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Maskierung</source>
        <translation>Denoise (iterative): the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolve: changes the geometry of the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Radius</source>
        <translation>Dissolve: sets Radius.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Randomness</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Zufall</source>
        <translation>Dissolve: sets Randomness.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Glättung</source>
        <translation>Dissolve: sets Smoothing.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotation: changes the geometry of the picture.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Rotation: sets Angle.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Rotation: sets Twist.</translation>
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
        <translation>2x</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Rotation: sets Zoom.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Rotation: Centre in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Correct perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Correct perspective: changes the geometry of the picture.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Vertikal</source>
        <translation>Correct perspective: sets Vertical.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Horizontal</source>
        <translation>Correct perspective: sets Horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zoom</source>
        <translation>Correct perspective: sets Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zentrum</source>
        <translation>Correct perspective: Centre in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Lens correction: changes the geometry of the picture.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>bulge</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pinch</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Lens correction: sets Strength.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Lens correction: Position in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag: changes the geometry of the picture.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Airbag: sets Distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Airbag: sets Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Airbag: Position in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Reduce haze: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Reduce haze: sets Strength.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Recover highlights: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Stärke</source>
        <translation>Recover highlights: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Glättung</source>
        <translation>Recover highlights: sets Smoothing.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Kontrast</source>
        <translation>Recover highlights: sets Contrast.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>White correction: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Weiß</source>
        <translation>White correction: sets White.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Cyan</source>
        <translation>White correction: sets Cyan.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Magenta</source>
        <translation>White correction: sets Magenta.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Gelb</source>
        <translation>White correction: sets Yellow.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Schwarz</source>
        <translation>White correction: sets Black.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Brightness gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Brightness gradient: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Helligkeit</source>
        <translation>Brightness gradient: sets Brightness.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Weichheit</source>
        <translation>Brightness gradient: sets Softness.</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Position</source>
        <translation>Brightness gradient: the line Position; drag either end.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Soft details: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Glättung</source>
        <translation>Soft details: sets Smoothing.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Details</source>
        <translation>Soft details: sets Details.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Maskierung</source>
        <translation>Soft details: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Edge light distribution: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Glättung</source>
        <translation>Edge light distribution: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Stärke</source>
        <translation>Edge light distribution: sets Strength.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Links</source>
        <translation>Edge light distribution: sets Left.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Rechts</source>
        <translation>Edge light distribution: sets Right.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Oben</source>
        <translation>Edge light distribution: sets Top.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Unten</source>
        <translation>Edge light distribution: sets Bottom.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Maskierung</source>
        <translation>Edge light distribution: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Dynamic brightness: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Intensität</source>
        <translation>Dynamic brightness: sets Intensity.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Kompression</source>
        <translation>Dynamic brightness: sets Compression.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>automatic black/white point: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>weighted black/white point: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>weighted black/white point: sets Spread.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Brightness contrast gamma: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Helligkeit</source>
        <translation>Brightness contrast gamma: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Kontrast</source>
        <translation>Brightness contrast gamma: sets Contrast.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Gamma Korrektur</source>
        <translation>Brightness contrast gamma: sets Gamma correction.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Maskierung</source>
        <translation>Brightness contrast gamma: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Adjust lights/shadows: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Adjust lights/shadows: sets Clip highlights.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Adjust lights/shadows: sets Clip shadows.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Adjust lights/shadows: sets Adjust highlights.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Adjust lights/shadows: sets Adjust shadows.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manual black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>manual black/white point: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Schwarzpunkt</source>
        <translation>manual black/white point: sets Black point.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Weißpunkt</source>
        <translation>manual black/white point: sets White point.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignetting: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Intensität</source>
        <translation>Vignetting: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Schärfe</source>
        <translation>Vignetting: sets Sharpness.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Seitenverhältnis</source>
        <translation>Vignetting: sets Aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Position</source>
        <translation>Vignetting: Position in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Farbton</source>
        <translation>Vignetting: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Tone curve: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve Gradationskurve</source>
        <translation>Tone curve: the curve Tone curve weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Greyscale conversion: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Greyscale conversion: sets Red share.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Greyscale conversion: sets Yellow share.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Greyscale conversion: sets Green share.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Greyscale conversion: sets Cyan share.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Greyscale conversion: sets Blue share.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Greyscale conversion: sets Violet share.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Add grain: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Körnung</source>
        <translation>Add grain: sets Grain.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Glättung</source>
        <translation>Add grain: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Maskierung</source>
        <translation>Add grain: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Analogue grain: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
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
        <translation>Analogue grain: sets Type.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn ISO</source>
        <translation>Analogue grain: sets ISO.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Größe</source>
        <translation>Analogue grain: sets Size.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Zufall</source>
        <translation>Analogue grain: sets Randomness.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Maskierung</source>
        <translation>Analogue grain: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Farbton</source>
        <translation>Analogue grain: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Bleach bypass: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Bleach bypass: sets Strength.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Bleach bypass: sets Desaturation.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Bleach bypass: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Veiling glare: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Veiling glare: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Veiling glare: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Veiling glare: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Local contrast: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Local contrast: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Local contrast: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Local contrast: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Soft contrast: adjusts brightness, contrast and tones.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Soft contrast: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Soft contrast: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Soft contrast: sets Masking.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Soft details: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Soft details: sets Details.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Soft details: sets Masking.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Luminance contrast: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Luminance contrast: sets Details.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Luminance contrast: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Luminance contrast: sets Masking.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Soft contour: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Soft contour: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Soft contour: sets Masking.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Border light: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Border light: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Border light: sets Left.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Border light: sets Right.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Border light: sets Top.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Border light: sets Bottom.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Border light: sets Masking.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Recover highlights: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Recover highlights: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Recover highlights: sets Contrast.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Vignetting: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Vignetting: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Vignetting: sets Aspect.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Vignetting: sets Position.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Vignetting: sets Tint.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Centre light: sets Centre.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Centre light: sets Edges.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Centre light: sets Aspect.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Centre light: sets Position.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Brightness gradient: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Brightness gradient: sets Softness.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Brightness gradient: sets Position.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Rot</source>
        <translation>Calibrate tones: sets Red.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Grün</source>
        <translation>Calibrate tones: sets Green.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Blau</source>
        <translation>Calibrate tones: sets Blue.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Luminanz</source>
        <translation>Calibrate tones: sets Luminance.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Glättung</source>
        <translation>Calibrate tones: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Anzeige</source>
        <translation>Calibrate tones: sets Display.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Farbton</source>
        <translation>Calibrate tones: sets Tint.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Glättung</source>
        <translation>Soft contrast: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Stärke</source>
        <translation>Soft contrast: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Maskierung</source>
        <translation>Soft contrast: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Vibrance: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Vibrance: sets Vibrance.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Vibrance: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Correct hue</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Correct hue: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Farbton</source>
        <translation>Correct hue: sets Hue.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Sättigung</source>
        <translation>Correct hue: sets Saturation.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Belichtung</source>
        <translation>Correct hue: sets Exposure.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Toleranz</source>
        <translation>Correct hue: sets Tolerance.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Colour filter: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Farbton</source>
        <translation>Colour filter: sets Hue.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Intensität</source>
        <translation>Colour filter: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Entfärbung</source>
        <translation>Colour filter: sets Desaturation.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Blend in original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blend in original: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Intensität</source>
        <translation>Blend in original: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Maskierung</source>
        <translation>Blend in original: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatic local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>automatic local white balance: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Radius</source>
        <translation>automatic local white balance: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Stärke</source>
        <translation>automatic local white balance: sets Strength.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>correct chromatic aberrations</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>correct chromatic aberrations: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Radius</source>
        <translation>correct chromatic aberrations: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Schärfe</source>
        <translation>correct chromatic aberrations: sets Sharpness.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour luminosity</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Colour luminosity: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Colour luminosity: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Colour luminosity: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Colour temperature: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Colour temperature: sets Temperature.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Colour temperature: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>grey ink</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>grey ink: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>grey ink: sets Bleaching.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>grey ink: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Hue saturation exposure: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Farbton</source>
        <translation>Hue saturation exposure: sets Hue.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Sättigung</source>
        <translation>Hue saturation exposure: sets Saturation.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Belichtung</source>
        <translation>Hue saturation exposure: sets Exposure.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Maskierung</source>
        <translation>Hue saturation exposure: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Adjust hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Adjust hues: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Rot</source>
        <translation>Adjust hues: sets Red.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Gelb</source>
        <translation>Adjust hues: sets Yellow.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Grün</source>
        <translation>Adjust hues: sets Green.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Cyan</source>
        <translation>Adjust hues: sets Cyan.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Blau</source>
        <translation>Adjust hues: sets Blue.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Violett</source>
        <translation>Adjust hues: sets Violet.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Tint lights/shadows</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Tint lights/shadows: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Lichter färben</source>
        <translation>Tint lights/shadows: sets Tint highlights.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Schatten färben</source>
        <translation>Tint lights/shadows: sets Tint shadows.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Negative: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manual white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>manual white balance: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip CO manuellerWeißabgleich Farbe</source>
        <translation>manual white balance: choose Colour on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Colour balance: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Colour balance: sets Cyan-red.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Colour balance: sets Magenta-green.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Colour balance: sets Yellow-blue.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Photo reflector: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Photo reflector: Position in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Photo reflector: choose Colour on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Sepia toning: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Maskierung</source>
        <translation>Sepia toning: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Farbton</source>
        <translation>Sepia toning: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Colour palette: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Colour palette: sets Red.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Colour palette: sets Orange.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Colour palette: sets Yellow.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Colour palette: sets Green.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Colour palette: sets Sky blue.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Colour palette: sets Royal blue.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Colour palette: sets Purple.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Colour palette: sets Magenta.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Colour gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Colour gradient: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Breite</source>
        <translation>Colour gradient: sets Width.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Intensität</source>
        <translation>Colour gradient: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Position</source>
        <translation>Colour gradient: the line Position; drag either end.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Farbton</source>
        <translation>Colour gradient: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Colour contrast: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Colour contrast: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Colour contrast: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Colour contrast: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Polarising filter: changes the colours of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Polarising filter: sets Details.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Polarising filter: sets Highlights.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Polarising filter: sets Colour.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Photo style: Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Photo style: Lomo: gives the look of a toy camera: bright centre, soft edges, strong colours and grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Intensität</source>
        <translation>Photo style: Lomo: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Helligkeit</source>
        <translation>Photo style: Lomo: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Körnung</source>
        <translation>Photo style: Lomo: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Zentrum</source>
        <translation>Photo style: Lomo: sets Centre.</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Photo style: Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Photo style: Low-Key: darkens the mid-tones and works out detail in the shadows.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Intensität</source>
        <translation>Photo style: Low-Key: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Details</source>
        <translation>Photo style: Low-Key: sets Details.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Farbe</source>
        <translation>Photo style: Low-Key: sets Colour.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Glättung</source>
        <translation>Photo style: Low-Key: sets Smoothing.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Photo style: High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Photo style: High-Key: brightens the mid-tones and works out detail in the light tones.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Intensität</source>
        <translation>Photo style: High-Key: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Details</source>
        <translation>Photo style: High-Key: sets Details.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Farbe</source>
        <translation>Photo style: High-Key: sets Colour.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Glättung</source>
        <translation>Photo style: High-Key: sets Smoothing.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Bleichen</source>
        <translation>Photo style: High-Key: sets Bleaching.</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Photo style: Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Photo style: Dragan: takes colour out and adds strong detail and local contrast.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Intensität</source>
        <translation>Photo style: Dragan: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Helligkeit</source>
        <translation>Photo style: Dragan: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Detail</source>
        <translation>Photo style: Dragan: sets Detail.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Farbe</source>
        <translation>Photo style: Dragan: sets Colour.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Photo style: Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Photo style: Holga: gives colour fringes, soft focus and a bright centre around a chosen point.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Intensität</source>
        <translation>Photo style: Holga: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Helligkeit</source>
        <translation>Photo style: Holga: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Körnung</source>
        <translation>Photo style: Holga: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Zentrum</source>
        <translation>Photo style: Holga: sets Centre.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Photo style: cross processing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Photo style: cross processing: gives each colour channel its own tone curve, with grain and an edge vignette.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Rot</source>
        <translation>Photo style: cross processing: sets Red.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Grün</source>
        <translation>Photo style: cross processing: sets Green.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Blau</source>
        <translation>Photo style: cross processing: sets Blue.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Helligkeit</source>
        <translation>Photo style: cross processing: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Körnung</source>
        <translation>Photo style: cross processing: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Vignette</source>
        <translation>Photo style: cross processing: sets Vignette.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Photo style: Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Photo style: Orton: lays a soft glow over a detailed picture.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Intensität</source>
        <translation>Photo style: Orton: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Helligkeit</source>
        <translation>Photo style: Orton: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Körnung</source>
        <translation>Photo style: Orton: sets Graining.</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Photo style: Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Photo style: Buttercream: softens the tones, tints the picture and tones the shadows blue-violet.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Intensität</source>
        <translation>Photo style: Buttercream: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Helligkeit</source>
        <translation>Photo style: Buttercream: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Körnung</source>
        <translation>Photo style: Buttercream: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Farbton</source>
        <translation>Photo style: Buttercream: sets Hue.</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Photo style: Indian summer</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Photo style: Indian summer: turns yellow and green foliage towards red, with optional glow and grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Intensität</source>
        <translation>Photo style: Indian summer: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Helligkeit</source>
        <translation>Photo style: Indian summer: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Sättigung</source>
        <translation>Photo style: Indian summer: sets Saturation.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Körnung</source>
        <translation>Photo style: Indian summer: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Leuchten</source>
        <translation>Photo style: Indian summer: sets Glow.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Photo style: infrared</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Photo style: infrared: imitates infrared film: filtered colours taken out, then a glow.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Intensität</source>
        <translation>Photo style: infrared: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Helligkeit</source>
        <translation>Photo style: infrared: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Körnung</source>
        <translation>Photo style: infrared: sets Graining.</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Photo style: lith print</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Photo style: lith print: darkens the shadows, lifts the light tones, tones the picture and adds a highlight glow.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Intensität</source>
        <translation>Photo style: lith print: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Helligkeit</source>
        <translation>Photo style: lith print: sets Brightness.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Körnung</source>
        <translation>Photo style: lith print: sets Graining.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Farbton</source>
        <translation>Photo style: lith print: sets Hue.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Picture glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Picture glow: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Picture glow: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Picture glow: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Picture glow: sets Temperature.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Picture glow: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>edge-preserving blur: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Radius</source>
        <translation>edge-preserving blur: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Schärfe</source>
        <translation>edge-preserving blur: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Maskierung</source>
        <translation>edge-preserving blur: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Radius</source>
        <translation>Aura: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Intensität</source>
        <translation>Aura: sets Intensity.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>tooltip SM Aura Abdunkeln</source>
        <translation>Aura: sets Darken.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Hue blur: softens the picture.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Radius</source>
        <translation>Hue blur: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Schärfe</source>
        <translation>Hue blur: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Farbton</source>
        <translation>Hue blur: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Channel blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Channel blur: softens each colour channel by its share, keeping edges.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Radius</source>
        <translation>Channel blur: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Rotanteil</source>
        <translation>Channel blur: sets Red share.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Grünanteil</source>
        <translation>Channel blur: sets Green share.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Blauanteil</source>
        <translation>Channel blur: sets Blue share.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Focus: softens the picture.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Focus: sets Blur.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Focus: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Focus: Centre in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Warp: softens the picture.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Warp: sets Length.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Warp: sets Glow.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Warp: Centre in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Warp: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Kirlian glow: surrounds the picture's structures with glowing streaks.</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohesion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Unrest</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Kirlian glow: smooths the directions of the streaks.</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Smoke: lets smoke rise from the edges and points of light of the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Smoke: smooths the paths and the smoke.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Smoke: how dense a plume starts.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Smoke: drives the smoke to the left or right.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Smoke: how strongly the picture's structures steer the smoke.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Smoke: strength and size of the swirls.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Smoke: chooses another swirl pattern.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Smoke: colour of the smoke.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Fire: lets flames rise from the edges and points of light of the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Fire: smooths the paths of the flames.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Fire: strength and brightness of the flames.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Fire: share of the glow against the flames.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Fire: drives the flames to the left or right.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Fire: how strongly the picture's structures steer the flames.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Fire: colour the flames turn into.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Heat</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>hot</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Kirlian glow: sets the length of the streaks.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Kirlian glow: sets the brightness of the streaks.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Kirlian glow: share of the picture beneath the streaks.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Kirlian glow: streaks towards darker or towards brighter neighbours.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Kirlian glow: how closely the streaks follow the structures.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Kirlian glow: lets the streaks waver at random.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Kirlian glow: colour the streaks fade into.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Kirlian blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Kirlian blur: smears the picture along its structures.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Kirlian blur: smooths the directions of flow.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Kirlian blur: sets the length of the paths.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Kirlian blur: how strongly the paths follow the structures; in the middle the picture stays.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquefy</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Liquefy: lets the picture melt and rise.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Liquefy: smooths the directions of flow.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Liquefy: sets the length of the paths.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Liquefy: how strongly the paths follow the structures.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Bokeh: the blur of a lens whose bright points take the shape of its aperture.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Light bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Light bokeh: lays the blurred light of the aperture shapes over the picture.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Bokeh: shape of the aperture.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Bokeh: size of the blur.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Bokeh: turns the aperture.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Bokeh: how strongly bright points shine.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Bokeh: colour saturation of the blur.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Bokeh: accuracy of the calculation.</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflection: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Intensität</source>
        <translation>Reflection: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Winkel</source>
        <translation>Reflection: sets Angle.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Refraction</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Brechung</source>
        <translation>Reflection: sets Refraction.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Horizont</source>
        <translation>Reflection: Horizon in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Cubes: rebuilds the picture from isometric cubes, each filled with the colour beneath it and shaded face by face.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Größe</source>
        <translation>Cubes: sets Size.</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Cubes: sets Transparency.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Cubes: sets Border.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Maskierung</source>
        <translation>Cubes: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Photo mosaic: rebuilds the picture from small tiles cut from the picture itself.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Feinheit</source>
        <translation>Photo mosaic: sets Fineness.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Cut-outs</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Ausschnitte</source>
        <translation>Photo mosaic: sets Cut-outs.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Tonung</source>
        <translation>Photo mosaic: sets Toning.</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Theme photo mosaic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Theme photo mosaic: rebuilds the picture from small theme pictures of leaves, stones or fabrics.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Typ</source>
        <translation>Theme photo mosaic: sets Type.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Feinheit</source>
        <translation>Theme photo mosaic: sets Fineness.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Tonung</source>
        <translation>Theme photo mosaic: sets Toning.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Wax painting: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Wax painting: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Wax painting: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Wax painting: Position in the picture; click or drag.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Chalk drawing: draws the picture in chalk on a coloured board; strong edges become soft chalk strokes on a paper grain.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Chalk drawing: the paper grain under the chalk.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Chalk drawing: how many fine differences become chalk strokes; higher draws more detail.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Chalk drawing: size of the strokes and of the paper grain; higher draws finer.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Chalk drawing: from the picture's own colours to white chalk.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Chalk drawing: share of the picture in the background; fully left only the board colour.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Chalk drawing: colour of the board.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Brush strokes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Brush strokes: repaints the picture in layers of brush dabs in the colours beneath them, with a relief of the paint.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Brush strokes: shape of the brush.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Brush strokes: number of paint layers; more layers cover more finely.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Brush strokes: size of the dabs.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Brush strokes: how strongly each dab covers the paint beneath.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Brush strokes: picks another random arrangement of the dabs.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Brush strokes: strength of the paint's relief; fully left none.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Brush strokes: where the light on the relief comes from; click or drag.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Hatching: covers the picture with short slanted pencil strokes in the picture's colours.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Hatching: number of strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Hatching: length of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Hatching: slant of the strokes; upright in the middle.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Hatching: opacity of the strokes; fully left leaves the picture unchanged.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Soft relief: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Soft relief: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Soft relief: sets Sharpness.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Soft relief: sets Smoothing.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Soft relief: sets Toning.</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Soft relief: Light source in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Soft relief: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarise: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Solarise: sets Strength.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Comic style: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Comic style: sets Radius.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Comic style: sets Line width.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Comic style: sets Solarisation.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Comic style: sets Levels.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Comic style: choose Colour on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Pencil drawing: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Pencil drawing: sets Line width.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Pencil drawing: sets Line hardness.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Pencil drawing: the curve Masking weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt shift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Tilt shift: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Tilt shift: sets Radius.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Tilt shift: sets Width.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Tilt shift: sets Colour.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Focus limit</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Tilt shift: the line Focus limit; drag either end.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Posterise: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Posterise: sets Levels.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Under water: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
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
        <translation>Under water: sets Water depth.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distortion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Wave distortion: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal frequency</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Frequenz</source>
        <translation>Wave distortion: sets horizontal frequency.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertical frequency</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Frequenz</source>
        <translation>Wave distortion: sets vertical frequency.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Amplitude</source>
        <translation>Wave distortion: sets horizontal amplitude.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertical amplitude</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Amplitude</source>
        <translation>Wave distortion: sets vertical amplitude.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Wave distortion: sets Zoom.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Wave distortion: the curve Wave reflection weights the effect by brightness.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Frame: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Frame: sets Rounding.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Frame: sets Width.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Frame: choose Border colour on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Sin City: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Sin City: the curve Tone curve weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Sin City: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverted</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Sin City inverted: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Sin City inverted: the curve Tone curve weights the effect by brightness.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Sin City inverted: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Lens flare: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Intensität</source>
        <translation>Lens flare: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Größe</source>
        <translation>Lens flare: sets Size.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>oblong</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Form</source>
        <translation>Lens flare: sets Shape.</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Strahlen</source>
        <translation>Lens flare: sets Rays.</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Stärke</source>
        <translation>Lens flare: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Lichtquelle</source>
        <translation>Lens flare: Light source in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Farbton</source>
        <translation>Lens flare: choose Hue on the colour wheel or with the pipette.</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Light glow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Light glow: turns the picture into an artistic style.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Intensität</source>
        <translation>Light glow: sets Intensity.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Größe</source>
        <translation>Light glow: sets Size.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Form</source>
        <translation>Light glow: sets Shape.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Strahlen</source>
        <translation>Light glow: sets Rays.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Stärke</source>
        <translation>Light glow: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Lichtquelle</source>
        <translation>Light glow: Light source in the picture; click or drag.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Farbton</source>
        <translation>Light glow: choose Hue on the colour wheel or with the pipette.</translation>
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
        <translation>none</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Mirror left-right</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Richtung</source>
        <translation>Mirror left-right: sets Direction.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Position</source>
        <translation>Mirror left-right: sets Position.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Corners</translation>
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
        <translation>Kaleidoscope: sets Corners.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Kaleidoscope: sets Twist.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Kaleidoscope: sets Zoom.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Kaleidoscope: sets Contrast.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Kaleidoscope: sets Centre.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attract</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repel</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Magnet: sets Strength.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Magnet: sets Size.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Magnet: sets Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Magnet: sets Centre.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Größe</source>
        <translation>Twirl: sets Size.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Twist</source>
        <translation>Twirl: sets Twist.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zoom</source>
        <translation>Twirl: sets Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zentrum</source>
        <translation>Twirl: sets Centre.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Mirror top-bottom</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Richtung</source>
        <translation>Mirror top-bottom: sets Direction.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Position</source>
        <translation>Mirror top-bottom: sets Position.</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Glass pane</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Struktur</source>
        <translation>Glass pane: sets Structure.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Brechung</source>
        <translation>Glass pane: sets Refraction.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Lichtquelle</source>
        <translation>Glass pane: sets Light source.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygonise: breaks the picture into flat-coloured triangles or quadrilaterals whose corners sit on strong edges.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Polygonise: reach of the edge search.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Polygonise: number of facets along the longer side, from coarse to fine.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Polygonise: strength of the wax relief over the facets; fully left for none.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Polygonise: 3 for triangles, 4 for quadrilaterals.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Polygonise: opacity of the outline around each facet.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Polygonise: how much of the picture's brightness structure returns into the facets.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Polygonise: merges facets of similar colour; higher merges more.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Polygonise: colour of the outline.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Brush painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Brush painting: paints the picture in patches that grow from the centre outwards over similar colours.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Brush painting: length of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Brush painting: how far a colour may differ from where the patch started; fully left only the same colour.</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Baroque painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Baroque painting: paints the picture in patches that follow dark runs and gives it a wax relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Baroque painting: width of the relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Baroque painting: length of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Baroque painting: brightness step allowed from pixel to pixel; fully left every pixel stays on its own.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtquelle</source>
        <translation>Baroque painting: direction of the light on the relief; click or drag.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Abstract painting</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Abstract painting: smears the colours towards the brightest and most colourful spots around them.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Abstract painting: length of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Abstract painting: how much of its own colour each pixel keeps; fully left it takes the neighbour's colour outright.</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Light drawing</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Light drawing: draws the picture's edges in their own colours as glowing lines.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Light drawing: brightness of the light.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Light drawing: only edges stronger than this glow.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Sättigung</source>
        <translation>Light drawing: colourfulness of the light, from grey to vivid.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Light drawing: number of passes that give the lines a halo.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Light drawing: share of the picture under the light; fully left only light on black.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Adjust percentiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Adjust percentiles: spreads the tones by the shares of shadows, midtones and highlights in the picture.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Schatten</source>
        <translation>Adjust percentiles: sets Shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Mitteltöne</source>
        <translation>Adjust percentiles: sets Midtones.</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Lichter</source>
        <translation>Adjust percentiles: sets Highlights.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psychedelic: turns the hues by the brightness of the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Psychedelic: sets Hue.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Psychedelic: sets Saturation.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Colour spacing</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Psychedelic: sets Colour spacing.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Psychedelic: sets Masking.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Expose hues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Expose hues: brightens or darkens the six hue families one by one.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Rot</source>
        <translation>Expose hues: sets Red.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Gelb</source>
        <translation>Expose hues: sets Yellow.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Grün</source>
        <translation>Expose hues: sets Green.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Cyan</source>
        <translation>Expose hues: sets Cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Blau</source>
        <translation>Expose hues: sets Blue.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Violett</source>
        <translation>Expose hues: sets Violet.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>C64 colours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>C64 colours: rebuilds the picture in blocks of a fixed palette of 16 colours.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>C64 colours: sets Grid.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Channel sigmoid</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Channel sigmoid: passes each colour channel through its own S curve.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Red value</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Green value</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Blue value</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Rotwert</source>
        <translation>Channel sigmoid: sets Red value.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Grünwert</source>
        <translation>Channel sigmoid: sets Green value.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Blauwert</source>
        <translation>Channel sigmoid: sets Blue value.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Rot</source>
        <translation>Channel sigmoid: sets the red spread.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Grün</source>
        <translation>Channel sigmoid: sets the green spread.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Blau</source>
        <translation>Channel sigmoid: sets the blue spread.</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inverse</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Denoise: sets Iterations.</translation>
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
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>switch on</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>switch off</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>switch all on</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>switch on up to this one</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>switch on this one only</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>switch all off</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Farbtreue</source>
        <translation>True colour</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Create an HTML gallery of the presets</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combine two presets into a new one</translation>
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
        <translation>Import preset files</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Export the selected preset</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>More presets in the shop</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Search the presets by name and search tag</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Show only presets with this search tag</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Own search text</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>All search tags</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the preview to apply the preset</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Every tile shows a preset applied to your picture. Click a preview to apply it; the categories above show only the matching presets.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>With a tile's buttons you mark favourites and copy, save, rename, delete and tag your own presets.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>Import and export exchange preset files with others.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MyPreset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>The file &quot;%1&quot; could not be deleted.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Create the gallery at preview size?</translation>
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
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder to save to</translation>
    </message>
    <message>
        <source>HDR Ergebnis</source>
        <translation>HDR result</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Stop the calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop creating the gallery?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Set search tag</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Enter a search tag for this preset.</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Save preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung &quot;%1&quot; konnte nicht in die Datei &quot;%2&quot; geschrieben werden.</source>
        <translation>The preset &quot;%1&quot; could not be written to the file &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset A: its filters run first</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset B: its filters run after those of A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of preset A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combination of A and B</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Create the combined preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combining presets&lt;/b&gt;&lt;br&gt;Choose two presets A and B. The new preset applies all filters of A first and then all filters of B; the preview below shows the result on the current picture. &lt;i&gt;Combine&lt;/i&gt; asks for a name and saves it as one of your own presets.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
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
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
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
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>Farbkonstanz</source>
        <translation>Colour constancy</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Weiche Lichter</source>
        <translation>Soft lights</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Traumfarben</source>
        <translation>Dream colours</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Abendglut</source>
        <translation>Evening glow</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Farbtreu</source>
        <translation>True colour</translation>
    </message>
    <message>
        <source>Farbtreu Kontrast</source>
        <translation>True colour contrast</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Facade</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Bright and clear</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation>Red filter</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Lush green</translation>
    </message>
    <message>
        <source>Silbergrau</source>
        <translation>Silver grey</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Dream light</translation>
    </message>
    <message>
        <source>Weite Sicht</source>
        <translation>Wide view</translation>
    </message>
    <message>
        <source>Surreale Tiefe</source>
        <translation>Surreal depth</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>retinex</source>
        <translation>True colour</translation>
    </message>
    <message>
        <source>glow</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>dramatisch kontrast details</source>
        <translation>dramatic contrast details</translation>
    </message>
    <message>
        <source>farbe retinex ausgleich</source>
        <translation>colour retinex balance</translation>
    </message>
    <message>
        <source>natürlich ausgewogen mittelwert</source>
        <translation>natural balanced mean</translation>
    </message>
    <message>
        <source>weich sanft sigmoid</source>
        <translation>soft gentle sigmoid</translation>
    </message>
    <message>
        <source>schwarzweiss grau kontrast</source>
        <translation>black-and-white grey contrast</translation>
    </message>
    <message>
        <source>landschaft farbe himmel</source>
        <translation>landscape colour sky</translation>
    </message>
    <message>
        <source>architektur details kanten</source>
        <translation>architecture details edges</translation>
    </message>
    <message>
        <source>surreal farbe fantasie getönt</source>
        <translation>surreal colour fantasy toned</translation>
    </message>
    <message>
        <source>leuchten glanz weich</source>
        <translation>glow shine soft</translation>
    </message>
    <message>
        <source>architektur fassade struktur</source>
        <translation>architecture facade structure</translation>
    </message>
    <message>
        <source>architektur innenraum hell</source>
        <translation>architecture interior bright</translation>
    </message>
    <message>
        <source>farbe treu kontrast</source>
        <translation>colour true contrast</translation>
    </message>
    <message>
        <source>farbe treu original</source>
        <translation>colour true original</translation>
    </message>
    <message>
        <source>künstlerisch bleach entsättigt</source>
        <translation>artistic bleach desaturated</translation>
    </message>
    <message>
        <source>künstlerisch film farbe getönt</source>
        <translation>artistic film colour toned</translation>
    </message>
    <message>
        <source>landschaft dunst fernsicht</source>
        <translation>landscape haze distance</translation>
    </message>
    <message>
        <source>landschaft grün wald himmel</source>
        <translation>landscape green forest sky</translation>
    </message>
    <message>
        <source>landschaft natur farbe</source>
        <translation>landscape nature colour</translation>
    </message>
    <message>
        <source>leuchten glanz licht</source>
        <translation>glow shine light</translation>
    </message>
    <message>
        <source>leuchten orton traum</source>
        <translation>glow orton dream</translation>
    </message>
    <message>
        <source>leuchten warm abend getönt</source>
        <translation>glow warm evening toned</translation>
    </message>
    <message>
        <source>natürlich hell luftig</source>
        <translation>natural bright airy</translation>
    </message>
    <message>
        <source>schwarzweiss rotfilter himmel</source>
        <translation>black-and-white red filter sky</translation>
    </message>
    <message>
        <source>schwarzweiss weich hell</source>
        <translation>black-and-white soft bright</translation>
    </message>
    <message>
        <source>surreal details kontrast</source>
        <translation>surreal details contrast</translation>
    </message>
    <message>
        <source>surreal intensiv farbe</source>
        <translation>surreal intense colour</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original blend</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Brighter</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>More colour</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Less colour</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Original colour</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>More detail</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Less detail</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>More contrast</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Less contrast</translation>
    </message>
    <message>
        <source>mask_composite_1</source>
        <translation>Layer image 1</translation>
    </message>
    <message>
        <source>mask_composite_2</source>
        <translation>Layer image 2</translation>
    </message>
    <message>
        <source>mask_composite_3</source>
        <translation>Layer image 3</translation>
    </message>
    <message>
        <source>mask_composite_4</source>
        <translation>Layer image 4</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Layer image %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Color source</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask together with all of its settings?</translation>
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
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks of the standard effects: brightness, colour, details, contrast, sharpness, original</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks that blend a layer picture into the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks that lay a texture over the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choose the mask; a green dot marks a mask that is switched on</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Switch the effect of the chosen mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Strength of the chosen mask's effect</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Delete the mask with all of its settings</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undo the last change of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Invert the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Clear the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrink the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrink the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grow the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grow the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooth the mask's edges slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooth the mask's edges strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copy the mask to the clipboard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Paste the mask from the clipboard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Save the mask as an image file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Load the mask from an image file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Load the layer picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tile the layer picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the layer picture's aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the layer picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Size of the layer picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Move the layer picture horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Move the layer picture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the layer picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choose the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Gloss of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How strongly the image's structure shows through</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontal distortion of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertical distortion of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Colours from the image or from the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Sliders of the page back to their defaults</translation>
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
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>End the benchmark and close the window</translation>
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
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Detail extraction</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Exposure series loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Image files loaded in exposure series</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Average number of image files per exposure series</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Highest number of image files in one exposure series</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image file loaded (in megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Image files handed to external programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Image files imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Restore points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Restore points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Exposure series loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag &amp; drop</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (in seconds)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Presets imported</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Presets exported</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Preset combiner</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image browser opened</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>HDR painter activated</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Panorama viewer opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch &amp; sensor defect retouch opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>HDR dynamics automatic &apos;High contrast&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>HDR dynamics automatic &apos;Optimal&apos;</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>HDR dynamics automatic &apos;Compressed&apos;</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Clipped pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Home page visited</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Update page visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Window layout reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input images cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series flipped vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Shifts aligned afterwards</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation aligned afterwards</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom aligned afterwards</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Show this window at every program start</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the welcome window</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>All keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Open the list in the web browser, to print or keep it</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the shortcut list</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History browser</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>HDR painter</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Scratches &amp; sensor defects</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Shape areas</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set restore point</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Go to restore point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW adjustment</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing (HDR + tone mapping)</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Brelvio home page</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About Brelvio</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Show/hide interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock the magnifier</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Colour red</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Colour green</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Colour blue</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Soften</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Flatten</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Brush size small</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Brush size small to medium</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Brush size medium</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Brush size medium to large</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Brush size large</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>De-ghost everything</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Erase everything</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint up to the limit</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Remove down to the limit</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pick an area</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Filled brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Edge-aware brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Less edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>More edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Less softness</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>More softness</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Mask on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select previous</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select next</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stencils on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New stencil</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Select previous</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Select next</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>Show none</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Show selected</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move down</translation>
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
        <translation>RAW development</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>What kind of scene the bracket shows</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants and flowers</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size of the pictures when they are loaded</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Share of the picture area in percent</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter used for resizing</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>1st order B-spline</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinear</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>cubic B-spline</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubic</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>sinc filter</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convert the loaded pictures into a colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Colour space of the loaded pictures</translation>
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
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>White-balance the loaded pictures to a colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the shot</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin (1000 to 16500)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Mid-morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>North skylight</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Settings for RAW files</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>optimise automatically</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Set a weighted black and white point on RAW pictures</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>rotate automatically</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turn pictures by their EXIF orientation</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce the noise of the loaded pictures</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>normal quality</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>high quality</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>ultra quality</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast denoising</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Thorough luminance denoising</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Strongest luminance denoising</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the denoising</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>denoise darker pictures more</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>The strength follows the brightness: darker pictures are denoised more</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remove single bright defective pixels</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise the exposure of the bracket after loading</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Adjust the exposure values of the bracket</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise the colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Remove colour casts in dark areas</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recover details in bright areas</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Use the unaltered sensor data of the RAW file</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Align the pictures of the bracket to each other</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment in normal quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Accurate alignment</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Most accurate alignment</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>crop aligned pictures automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cut away the empty borders after alignment</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Weighting curve that reduces alignment artefacts</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>cube root</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>S-curve, square root</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>S-curve, cube root</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Even out shifts between the shots</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Even out camera rotation and zoom between the shots</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Even out local movement, shear and rotation</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Even out the smallest deviations</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use the genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Search the alignment with a genetic algorithm</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Detect and remove moving subjects when merging</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local detection</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detect ghosts tile by tile</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of scene for the local detection</translation>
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
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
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
        <translation>How strongly ghost removal enters the weighting</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharply moving areas are separated</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>The left and right picture edges belong together</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset every setting to its default</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>always show this window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Show this window before every bracket is loaded</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Load with these settings</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;&lt;p&gt;Here you choose how a bracket is loaded: colour space, white balance, RAW options, denoising, exposure optimisation, alignment and ghost removal. The settings stay until you change them, also across restarts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;p&gt;The green arrow loads; any other way of closing the window cancels the load. With “always show this window” off, the last settings apply without asking.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die Einstellungen der RAW-Entwicklung konnten nicht gespeichert werden.</source>
        <translation>The RAW development settings could not be saved.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show only the cameras of one manufacturer</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all manufacturers</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Open the camera list in the web browser, to print or keep it</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the camera list</translation>
    </message>
    <message>
        <source>Die Liste konnte nicht geschrieben werden:</source>
        <translation>The list could not be written:</translation>
    </message>
    <message>
        <source>Der Webbrowser konnte nicht gestartet werden:</source>
        <translation>The web browser could not be started:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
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
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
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
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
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
        <source>Schärfen</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/Blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Whites</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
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
        <translation>Blacks</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Fringe green</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Fringe blue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Fringe red</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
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
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>White balance colour temperature: cooler to the left, warmer to the right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Quality of the noise reduction: higher levels work more thoroughly and more slowly</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Strength of the noise reduction</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Removes large colour clouds from dark, even areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Removes sensor stripes (banding)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths fine remaining noise in calm areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Replaces single pixels that are too bright by their surroundings</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Strength of the sharpening</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Colour balance of the whole picture between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Colour balance of the whole picture between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Colour balance of the whole picture between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Brightness of the light areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Colour balance of the light areas between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Colour balance of the light areas between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Colour balance of the light areas between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Brightness of the dark areas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Colour balance of the dark areas between cyan and red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Colour balance of the dark areas between magenta and green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Colour balance of the dark areas between yellow and blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Gives the picture more brilliance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Brightness of the whole picture</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Brightens dark areas or darkens light ones without clipping the ends</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Contrast of the whole picture</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Brightness of the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Brightness of the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>The tone that becomes black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>The tone that becomes white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Contrast of large structures: softer to the left, clearer to the right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Share of the clarity in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Share of the clarity in the midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Share of the clarity in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Contrast of fine structures</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Share of the micro detail in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Share of the micro detail in the midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Share of the micro detail in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects colour fringes of the green channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects colour fringes of the blue channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects colour fringes of the red channel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Strength of the chromatic aberration correction at edges</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Strengthens weak colours more than strong ones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation of all colours</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation of the colours in the shadows</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation of the colours in the highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Strength of the red hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Strength of the orange hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Strength of the yellow hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Strength of the green hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Strength of the sky-blue hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Strength of the deep-blue hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Strength of the violet hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Strength of the magenta hues</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Brightens or darkens the edges of the picture</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects barrel or pincushion distortion of the lens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Rotates the picture in minutes of arc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Tilts the picture forwards or backwards (converging verticals)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Swings the picture to the left or right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the picture</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Keystone correction between the left and right edge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Keystone correction between the top and bottom edge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the picture between the left and right edge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the picture between the top and bottom edge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Changes the aspect ratio: narrower or wider</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the picture to the left or right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the picture up or down</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Removes haze and fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Brings back detail in blown highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tones the picture sepia brown</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Adds film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Graduated filter from the top edge: darker or brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Graduated filter from the bottom edge: darker or brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Graduated filter from the left edge: darker or brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Graduated filter from the right edge: darker or brighter</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of the channel in the white balance reference colour (0 to 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the geometrically corrected picture into the frame automatically</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Treats the pictures as 360-degree panoramas whose edges meet</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Noise reduction / sharpening</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>CSePa_BufferContainer</name>
    <message>
        <source>Selektives Malen</source>
        <translation>Selective painting</translation>
    </message>
    <message>
        <source>Die Masken gehören zu einem Bild von %1 x %2 Pixeln; dieses Bild hat %3 x %4 Pixel und ein anderes Seitenverhältnis. Masken und Ebenenbilder verwerfen?</source>
        <translation>The masks belong to a picture of %1 x %2 pixels; this picture has %3 x %4 pixels and another aspect ratio. Discard the masks and layer images?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CGrey16ImageFile</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory available to save.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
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
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical divider: one picture left, the other right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal divider: one picture above, the other below</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal divider from top right to bottom left</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal divider from top left to bottom right</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swap the two pictures</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Mark brightness ranges on or off</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marking: around both thresholds, between them or outside them</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Drag the lower and upper brightness threshold; double-click resets a handle</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint the mask: adds to the selected mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to the edges: adds without running over edges in the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase the mask: removes from the selected mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase up to the edges: removes without running over edges in the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth the mask: softens the transitions under the brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Pick a mask from the picture: click a colour or brightness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill the mask: fills the whole selected mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Region-growing brush: follows connected areas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Ray-cast brush: stops at edges in every direction from its centre</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by colour</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by brightness</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Pick tolerance: how far colour or brightness may differ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Edge detection: how firmly the brush stops at edges</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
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
        <translation>Show the picture at its actual size (1:1)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Magnification: left the whole picture, right the largest zoom</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Opacity with which the selected mask is shown over the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Colour in which the selected mask is shown</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Close the window and keep the masks</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Local Adjustments</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen konnten nicht gespeichert werden</source>
        <translation>The local adjustments could not be saved</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen stammen aus einer anderen Programmversion und wurden nicht geladen</source>
        <translation>The local adjustments come from another version of the program and were not loaded</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Load picture</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Undo-Eintrag</source>
        <translation>restore point</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>restore points</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete a restore point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this restore point?</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden: Der Ordner %1 oder ein neuerer Undo-Ordner lässt sich nicht entfernen oder umbenennen. Alle Undo-Punkte bleiben unverändert.</source>
        <translation>The restore point could not be deleted: the folder %1 or a newer restore point folder cannot be removed or renamed. All restore points stay as they are.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Go back to this restore point</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this restore point</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>SRCompare Window</source>
        <translation>Enlargement Comparison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: the zoomed picture on the left, the original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: the original on the left, the zoomed picture on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Side by side: the zoomed picture on the left, the original on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Side by side: the original on the left, the zoomed picture on the right</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Interpolate the original smoothly instead of repeating its pixels</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Show the overview with the visible part</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Gezoomtes Bild</source>
        <translation>Zoomed picture</translation>
    </message>
    <message>
        <source>Originales Bild</source>
        <translation>Original picture</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Discard</source>
        <translation>Discard the enlargement and close the window</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Save</source>
        <translation>Keep the enlargement and close the window</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fades neighbouring exposures smoothly; when off, only the nearer exposure is shown.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>How strongly the exposures' weights darken the picture: dark areas count little in the merge.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Plays the exposures back and forth.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Plays the exposures forward and starts again at the end.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Plays the exposures backward and starts again from the end.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Starts or pauses the playback.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Playback speed.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Resets mode, speed and display to their defaults.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Closes the sequence player.</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Reset the view direction, turning and zoom to the start</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Invert the vertical mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Invert the horizontal mouse direction</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>The view swings through the panorama by itself</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Close the panorama viewer</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise style</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>light design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>round design</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choose the interface tint: click or drag</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The chosen colour</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Offer lighter tints</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Buttons and frames with rounded corners</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Apply the colour and design</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Close the window and change nothing</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Exposure series browser</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder to scan</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how the pictures are grouped into series</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groups of %1 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also read the pictures of the subfolders</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder for the results</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Sort the files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Rename and move the files of each series instead of processing them</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Name mask:</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Pattern of the new file names</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Clear the name mask</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Use the default name mask</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Delete the originals</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Delete the original files once they are sorted</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>One subfolder per series</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Put each series into a subfolder of its own</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Read only pictures of this type</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>All pictures</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Read only files whose name holds this text (press Return)</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Clear the text filter</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Set the load options of the series (alignment, ghosts, RAW)</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Merge of every series</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Look:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Preset applied to every series</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360° panorama</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>The left and right edges continue into each other</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Switch on all five optimisers for every series</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The series found; only the checked ones are processed</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Choose every series for processing</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Uncheck all</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Process no series</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove singles</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove the series of a single picture</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Load the chosen pictures</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Load the clicked pictures as one series</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset the window&apos;s settings</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close without processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Process and save every checked series</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the browser</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Batch processing&lt;/b&gt;&lt;br&gt;Choose a source folder: its pictures are grouped into exposure series. Choose the target folder, the format and the presets of the merge and the look; &lt;i&gt;Start&lt;/i&gt; processes and saves every checked series. Right-click a series to change its grouping.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Exposure series browser&lt;/b&gt;&lt;br&gt;Choose a folder: its pictures are shown as exposure series. Double-click the preview of a series to open it as a project, or click pictures and load them with &lt;i&gt;Load the chosen pictures&lt;/i&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Sorting the files on disk is switched on: the series are copied under new names instead of being processed.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for pictures.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Grouping the pictures into exposure series...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Creating the previews of the series found...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no pictures.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the series or start processing</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Picture search finished</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling after the current series</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>done</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time left</translation>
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
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen</source>
        <translation>Batch processing finished: %1 saved, %2 failed</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden.</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen</source>
        <translation>File sorting finished: %1 files copied, %2 failed</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Please choose one or more pictures.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>A series found: processed while checked; right-click to change its grouping</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>A series found: double-click the preview to open it, click a picture to choose it</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Uncheck series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move picture to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut picture</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste picture</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR merge</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
</context>
<context>
    <name>CBatchResort</name>
    <message>
        <source>Zielordner fehlt oder kann nicht angelegt werden, nicht kopiert: %1 -&gt; %2</source>
        <translation>Target folder missing or cannot be created, not copied: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Zieldatei existiert bereits, nicht kopiert: %1 -&gt; %2</source>
        <translation>Target file already exists, not copied: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden: %1 -&gt; %2</source>
        <translation>File could not be copied: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie unvollständig und entfernt: %1 -&gt; %2</source>
        <translation>Copy incomplete and removed: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie konnte nicht umbenannt werden und wurde entfernt: %1 -&gt; %2</source>
        <translation>Copy could not be renamed and was removed: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Originaldatei konnte nicht gelöscht werden: %1</source>
        <translation>Original file could not be deleted: %1</translation>
    </message>
</context>
</TS>
