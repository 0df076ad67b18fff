<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrage et légende</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proportions de l'image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 36</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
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
        <translation>Nombre d'or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Ramener la sélection au format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Format du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Largeur du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Hauteur du format</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucun repère</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Repères au nombre d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Repères aux tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d'or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourner la spirale horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourner la spirale verticalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte de la légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Fond derrière la légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petite légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Légende moyenne</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grande légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Légende en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Légende en haut</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer la série d'expositions</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fermer sans recadrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer avec recadrage et légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal d&apos;images chargeables est atteint.</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l&apos;image maître</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée temporairement</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée avec succès</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>mémoire libre insuffisante</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>n&apos;a pas besoin d&apos;alignement</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de la série d&apos;expositions d&apos;aperçu</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisation des cartes de pondération</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Lissage des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Débruitage de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>Die Bildgröße im Projekt ist ungültig</source>
        <translation>La taille d&apos;image du projet n&apos;est pas valide</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série</translation>
    </message>
    <message>
        <source>Die Datei fehlt oder ist beschädigt</source>
        <translation>Le fichier est manquant ou endommagé</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Zones de forme</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Supprimer toutes les zones ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme : losange à rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord : doux à net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Force de l'effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une zone qui applique l'effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une zone qui retire l'effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les zones</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>N'afficher aucune zone</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher la zone choisie</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher toutes les zones</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Choisir la zone suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Choisir la zone précédente</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les zones</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer l'éditeur</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht gestartet werden</source>
        <translation>Le chargement n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>CProjectFile</name>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brelvio</source>
        <translation>À propos de Brelvio</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright &amp;copy; 2026 les développeurs de Brelvio. Tous droits réservés.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/fr/CODE_HOMEPAGEURL&quot;&gt;www.brelvio.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brelvio est développé par l&apos;équipe Brelvio.&lt;/p&gt;&lt;p&gt;Merci à tous ceux qui ont envoyé des séries d&apos;expositions, des fichiers RAW et des rapports d&apos;erreurs, ainsi qu&apos;aux traducteurs des éditions allemande et anglaise.&lt;/p&gt;&lt;p&gt;Les curseurs, icônes, image de démarrage et feuilles de style sont dessinés pour ce programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Bibliothèques du programme&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6 (Core, Gui, Widgets, Xml, Network) &amp;ndash; GNU Lesser General Public License v3 (LGPLv3), &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;&lt;/li&gt;&lt;li&gt;FreeImage 3.18 &amp;ndash; FreeImage Public License 1.0, ou GNU General Public License v2/v3 (GPL), &lt;a href=&quot;https://freeimage.sourceforge.io/license.html&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;/li&gt;&lt;li&gt;zlib &amp;ndash; licence zlib, &lt;a href=&quot;https://zlib.net/zlib_license.html&quot;&gt;zlib.net&lt;/a&gt;&lt;/li&gt;&lt;li&gt;Chargeur ICD OpenCL (ocl-icd) &amp;ndash; licence BSD à 2 clauses ; en-têtes OpenCL de Khronos &amp;ndash; Apache License 2.0, &lt;a href=&quot;https://github.com/KhronosGroup/OpenCL-Headers&quot;&gt;github.com/KhronosGroup/OpenCL-Headers&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Utilisés seulement pour construire et tester le programme, ils n&apos;en font pas partie&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;GoogleTest &amp;ndash; licence BSD à 3 clauses&lt;/li&gt;&lt;li&gt;Google Benchmark &amp;ndash; Apache License 2.0&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Fermer le navigateur et garder la variante actuelle</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave est survenue</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une erreur de mémoire grave est survenue</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé comme masque de l&apos;opérateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Affichage lissé activé/désactivé</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Pivoter de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Pivoter de 90 degrés à droite</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Aligner : décalage</translation>
    </message>
    <message>
        <source>Align Rotate</source>
        <translation>Aligner : rotation</translation>
    </message>
    <message>
        <source>Align Zoom</source>
        <translation>Aligner : zoom</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Stab</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Dreieck</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Tooltip Brushtype</source>
        <translation>Forme du pinceau</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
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
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>Brushsize</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>tooltip m_pBrushSlider</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Pondération à zéro</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pleine</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Pondération vers laquelle un trait de pinceau tend</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Pondération pleine</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Réinitialiser les algorithmes HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point de restauration automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Fichier de projet Brelvio</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Charger une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Navigateur de séries...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans un autre programme</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Quillon&apos;-Produktfamilie.</source>
        <translation>Transmet l&apos;image actuelle à l&apos;application choisie de la famille de produits &apos;Quillon&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Quillon&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits &apos;Quillon&apos; pour le transfert.</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifier la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR + Tonemapping)...</source>
        <translation>Traitement par lots (HDR + mappage des tons)...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung (HDR)...</source>
        <translation>Traitement par lots (HDR)...</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Brelvio Homepage</source>
        <translation>Site web de Brelvio</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Appareils RAW pris en charge...</translation>
    </message>
    <message>
        <source>Über Brelvio...</source>
        <translation>À propos de Brelvio...</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point de restauration</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d&apos;images</translation>
    </message>
    <message>
        <source>Brelvio updatePage</source>
        <translation>Page de mise à jour de Brelvio</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Peindre la pondération rouge</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Peindre la pondération verte</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Peindre la pondération bleue</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Pinceau doux</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Pinceau plat</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Petit pinceau</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinceau petit à moyen</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Pinceau moyen</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinceau moyen à grand</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Grand pinceau</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Correction automatique des images fantômes sur toute l&apos;image</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Effacer toutes les pondérations peintes</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Outils de peinture</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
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
        <translation>Style libre</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Petite police</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Police moyenne</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Grande police</translation>
    </message>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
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
        <translation>https://www.brelvio.example/fr/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>UpdatePage URL</source>
        <translation>https://www.brelvio.example/fr/update/CODE_UPDATEPAGEURL</translation>
    </message>
    <message>
        <source>Brelvio Start</source>
        <translation>&lt;h2&gt;Bienvenue dans Brelvio&lt;/h2&gt;&lt;p&gt;Chargez une série d&apos;expositions, une image seule ou un projet.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.brelvio.example/fr/CODE_HOMEPAGEURL&quot;&gt;Brelvio sur le web&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Information de mise à jour</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation des images à l&apos;import</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d’exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Le recadrage choisi est inférieur à la taille minimale. Le recadrage est ajusté</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données image</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir des données image</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Charger une image unique</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Charger une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Es können maximal %1 Bilder geladen werden.</source>
        <translation>Au maximum %1 images peuvent être chargées.</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode module filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>De nouvelles images ne peuvent pas être chargées en mode module filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode module filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne peuvent pas être utilisés en mode module filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du module filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le programme autonome.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant le traitement par lots.</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>De nouvelles images ne peuvent pas être chargées pendant un calcul.</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>correction automatique des fantômes</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et les remplacer par une correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Supprimer les cartes de pondération</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles ?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers de projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers de projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projektdatei ist beschädigt.</source>
        <translation>Le fichier de projet est endommagé.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace des points de restauration</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d&apos;espace pour d&apos;autres points de restauration. Voulez-vous nettoyer automatiquement les points de restauration ?</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>sera enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>sera enregistré en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>sera enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>sera enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>sera enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>sera enregistré en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>sera enregistré en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>sera enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>sera enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>sera enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>sera enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l'image.</translation>
    </message>
    <message>
        <source>Unbekanntes Dateiformat:</source>
        <translation>Format de fichier inconnu :</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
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
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas suffisamment de mémoire disponible.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul du débruitage</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution correspondante</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>Projektfehler: %1 Teil(e) des Projekts wurden nicht berücksichtigt</source>
        <translation>Erreur de projet : %1 partie(s) du projet n&apos;ont pas été prises en compte</translation>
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
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données de restauration</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Création HDR</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des fantômes</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération du point de restauration</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Espace pour arrêter</translation>
    </message>
    <message>
        <source>Geisterbild Optimierung wird durchgeführt</source>
        <translation>Suppression des images fantômes en cours</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>Temps de calcul restant</translation>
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
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages de la méthode de fusion</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Niveau de lissage de la méthode choisie</translation>
    </message>
    <message>
        <source>Schwarz-Weißpunkt Methode</source>
        <translation>Méthode du point noir et blanc</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Groupbox</source>
        <translation>Comment les points noir et blanc de l&apos;image HDR sont déterminés</translation>
    </message>
    <message>
        <source>gewogener Schwarz-Weißpunkt</source>
        <translation>point noir et blanc pondéré</translation>
    </message>
    <message>
        <source>Tooltip HDR BW Checkbox</source>
        <translation>Pondérer les points noir et blanc selon leur fréquence</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Échanger proche et lointain dans la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensité du lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistrer la carte de profondeur comme image</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Pente et position de la courbe tonale de la fusion</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Ajuster la dynamique pour un contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Ajuster la dynamique à la luminosité moyenne</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compresser fortement la dynamique</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe tonale de la fusion</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La plage dynamique du dernier calcul</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>Choisissez ici la méthode qui fusionne les expositions en image HDR, et ses réglages.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : seulement en pleine taille</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Ajustement de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est conseillé d&apos;ajuster la dynamique HDR en mode aperçu. L&apos;activer pendant ce temps ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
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
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et rendre le résultat à Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et rendre le résultat à Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et rendre le résultat à Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler le transfert et fermer le programme</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>Profils de fusion HDR</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Charger un profil de fusion enregistré</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Save Button</source>
        <translation>Enregistrer les réglages actuels comme profil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Delete Button</source>
        <translation>Supprimer le profil choisi</translation>
    </message>
    <message>
        <source>Profil importieren</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Import Button</source>
        <translation>Ajouter des fichiers de profil à la collection</translation>
    </message>
    <message>
        <source>Profil exportieren</source>
        <translation>Exporter le profil</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Export Button</source>
        <translation>Écrire les réglages actuels dans un fichier de profil</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Fusion discrète ou intégrale</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète (32 bits)</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale (64 bits, Ultra HDR)</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Le type de scène selon lequel la fusion intégrale pondère</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (Ultra HDR)</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Fusion discrète ou intégrale</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Profil laden</source>
        <translation>Charger le profil</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; kann nicht gelesen werden.</source>
        <translation>Le profil « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht geschrieben werden.</source>
        <translation>Le profil « %1 » n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Profilme benennen</source>
        <translation>Nommer le profil</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Profil-Namen:</source>
        <translation>Donnez un nom au profil :</translation>
    </message>
    <message>
        <source>Neues Profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Keine Profile aktiv</source>
        <translation>Aucun profil choisi</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Löschen aktiviert.</source>
        <translation>Aucun profil n&apos;est choisi pour la suppression.</translation>
    </message>
    <message>
        <source>Löschen eines Profiles</source>
        <translation>Supprimer un profil</translation>
    </message>
    <message>
        <source>Wollen Sie das Profil &apos;%1&apos; löschen?</source>
        <translation>Supprimer le profil « %1 » ?</translation>
    </message>
    <message>
        <source>Das Profil &apos;%1&apos; konnte nicht gelöscht werden.</source>
        <translation>Le profil « %1 » n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Profile importieren</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <source>Importierte Profile</source>
        <translation>Profils importés</translation>
    </message>
    <message>
        <source>Nicht importierte Profile</source>
        <translation>Profils non importés</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Code d&apos;erreur</translation>
    </message>
    <message>
        <source>Profil existiert bereits</source>
        <translation>un profil de ce nom existe</translation>
    </message>
    <message>
        <source>Kopieren fehlgeschlagen</source>
        <translation>échec de la copie</translation>
    </message>
    <message>
        <source>FusionProfile Import Messagetitle</source>
        <translation>Importer des profils</translation>
    </message>
    <message>
        <source>Keine Profil aktiv</source>
        <translation>Aucun profil choisi</translation>
    </message>
    <message>
        <source>Es ist kein Profil zum Export aktiviert.</source>
        <translation>Aucun profil n&apos;est choisi pour l&apos;exportation.</translation>
    </message>
    <message>
        <source>MyProfile</source>
        <translation>MonProfil</translation>
    </message>
    <message>
        <source>FusionProfile exportieren</source>
        <translation>Exporter le profil de fusion</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprimer automatiquement les fantômes des sujets en mouvement</translation>
    </message>
    <message>
        <source>Automatisch optimieren</source>
        <translation>Optimiser automatiquement</translation>
    </message>
    <message>
        <source>Tooltip DeGhost Optmize Button</source>
        <translation>Chercher la méthode et l&apos;intensité de la correction</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>local</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes par tuiles plutôt que sur toute l&apos;image</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de sujet pour la détection locale</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de course/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la correction dans l&apos;image</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sensibilité de la détection des fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Correction des fantômes pour panoramas</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Vraiment supprimer les poids actuels et activer la correction automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Vraiment supprimer les poids actuels et désactiver la correction des fantômes ?</translation>
    </message>
    <message>
        <source>Automatische Geisterbild-Optimierung</source>
        <translation>Optimisation automatique des fantômes</translation>
    </message>
    <message>
        <source>Es wird empfohlen die Optimierung der Geisterbildkorektur im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est conseillé d&apos;optimiser la correction des fantômes en mode aperçu. L&apos;activer pendant ce temps ?</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Netteté de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Netteté de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Netteté de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Netteté des couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Netteté des couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Netteté des couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Numérisation de diapositives net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Numérisation de diapositives normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Numérisation de diapositives doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Numérisation de diapositives très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Numérisation de diapositives intensive net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Numérisation de diapositives intensive normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Numérisation de diapositives intensive doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Numérisation de diapositives intensive très doux</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distance de luminance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Mélange de couleurs</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropie de luminance</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RVB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminance linéaire</translation>
    </message>
    <message>
        <source>Luminanz-Schärfe</source>
        <translation>Netteté de luminance</translation>
    </message>
    <message>
        <source>Farb-Schärfe</source>
        <translation>Netteté des couleurs</translation>
    </message>
    <message>
        <source>Dia-Scan</source>
        <translation>Numérisation de diapositives</translation>
    </message>
    <message>
        <source>Dia-Scan Intensiv</source>
        <translation>Numérisation de diapositives intensive</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la pondération</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Compensation des halos aux bords</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduction du bruit des expositions sombres</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace les poids vers les expositions sombres ou claires</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Douceur des transitions entre les expositions</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>La moyenne de toutes les expositions</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondère chaque exposition selon son contenu d&apos;information</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRdistance</source>
        <translation>Pondère selon la distance à la luminosité moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgrbgb</source>
        <translation>Pondère les canaux de couleur séparément</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumentropy</source>
        <translation>Entropie de la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlumrgb</source>
        <translation>Luminosité et couleur ensemble</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRlinear</source>
        <translation>Pondération linéaire de la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRdetail</source>
        <translation>Privilégie l&apos;exposition la plus nette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRrgbdetail</source>
        <translation>Privilégie l&apos;exposition aux couleurs les plus nettes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRrgbabsdist</source>
        <translation>Pour des diapositives numérisées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRmaxentropy</source>
        <translation>Pour des diapositives numérisées très contrastées</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
</TS>
