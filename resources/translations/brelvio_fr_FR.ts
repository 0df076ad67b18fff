<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window Title</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Unbearbeitet</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Remet toutes les valeurs à leur valeur par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Applique les réglages à toutes les images de la série d'expositions.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans appliquer les réglages.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Remet les valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d'appareil : réglages enregistrés par appareil et sensibilité ISO.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les valeurs actuelles dans le profil choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisit le profil de l'appareil de cette série d'expositions.</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Remettre les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Das Profil "%1" konnte nicht gespeichert werden.</source>
        <translation>Le profil « %1 » n'a pas pu être enregistré.</translation>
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
        <translation>Mode aperçu : activé – l'aperçu est calculé rapidement sur l'image d'aperçu réduite ; désactivé – sur l'image en pleine taille.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Affichage lissé : l'image zoomée est affichée avec lissage.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Zoom : de l'image ajustée jusqu'à dix pixels d'écran par pixel d'image ; la molette et le double-clic zooment aussi.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser les réglages de cette section à leurs valeurs par défaut ?</translation>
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
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l’aperçu pour redresser les lignes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélève la couleur de référence de la balance des blancs dans l’aperçu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Réinitialise la couleur de référence</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Réinitialise toutes les valeurs de cette section</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Afficher toutes les sections</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Afficher seulement la section %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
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
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement du décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement du zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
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
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei (-2, 0 EV, +2)</source>
        <translation>Trois (-2, 0 EV, +2)</translation>
    </message>
    <message>
        <source>Fünf (-2 .. 0 EV .. +2)</source>
        <translation>Cinq (-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>Neun (-4 .. 0 EV .. +4)</source>
        <translation>Neuf (-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>wurde nicht ausgerichtet: kein Suchschritt fand eine bessere Lage</source>
        <translation>n&apos;a pas été alignée : aucune étape de recherche n&apos;a trouvé de meilleure position</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe fehlt im Projekt</source>
        <translation>La série d&apos;expositions manque dans le projet</translation>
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
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Retouche des poussières et rayures</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Rechercher automatiquement la meilleure zone source</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Nouvelle correction : le prochain clic sur l'image la place</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau les zones source de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher toutes les zones source</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Afficher l'image de variation : rend visibles poussières et rayures</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Appliquer les corrections à l'image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de l'image de variation</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue de l'image</translation>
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
        <source>Texturen werden beim ersten Gebrauch gezeichnet: %1 Dateien</source>
        <translation>Dessin des textures à la première utilisation : %1 fichiers</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d'enregistrement</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Enregistrer l'animation web...</translation>
    </message>
    <message>
        <source>Video-Animation speichern...</source>
        <translation>Enregistrer l'animation vidéo...</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Réalisé avec</translation>
    </message>
    <message>
        <source>Der Bildordner konnte nicht angelegt werden.</source>
        <translation>Le dossier des images n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die Einzelbilder der Animation konnten nicht gespeichert werden.</source>
        <translation>Les images de l'animation n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Die Web-Animation konnte nicht gespeichert werden.</source>
        <translation>L'animation web n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>La vidéo n'a pas pu être enregistrée.</translation>
    </message>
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
        <source>Beispiel: Atrium</source>
        <translation>Exemple : Atrium</translation>
    </message>
    <message>
        <source>Beispiel: Schreibtisch</source>
        <translation>Exemple : Bureau</translation>
    </message>
    <message>
        <source>Beispiel: Mount Tamalpais</source>
        <translation>Exemple : Mont Tamalpais</translation>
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
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer en pleine taille ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer en pleine taille pour l&apos;envoi ?</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L&apos;application n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Der Exportordner &quot;%1&quot; ist kein privater Ordner dieses Benutzers. Es wurde nichts gespeichert.</source>
        <translation>Le dossier d&apos;exportation &quot;%1&quot; n&apos;est pas un dossier privé de cet utilisateur. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Die Übergabedatei nennt keinen Exportordner: das Ergebnisbild kann nicht zurückgegeben werden.</source>
        <translation>Le fichier de transfert n&apos;indique aucun dossier d&apos;exportation : l&apos;image résultat ne peut pas être renvoyée.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire vive insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte. Es wurde nichts gespeichert.</source>
        <translation>La série d&apos;expositions n&apos;a pas de carte de profondeur. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Die Rückseitenform %1 gibt es nicht (erlaubt sind 0, 1 und 2). Es wurde nichts gespeichert.</source>
        <translation>La forme arrière %1 n&apos;existe pas (0, 1 et 2 sont permis). Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher für den VRML-Export verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;exportation VRML.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>Le dossier &quot;%1&quot; n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Le fichier &quot;%1&quot; n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Exporter la série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe kann nur als .tif (8 Bit) oder .tiff (16 Bit) exportiert werden:</source>
        <translation>La série d&apos;expositions ne peut être exportée qu&apos;en .tif (8 bits) ou .tiff (16 bits) :</translation>
    </message>
    <message>
        <source>Kein Ergebnisbild vorhanden.</source>
        <translation>Aucune image de résultat.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Die Belichtungsreihe hat keine Tiefenkarte: es wurde nichts gespeichert.</source>
        <translation>La série d&apos;expositions n&apos;a pas de carte de profondeur : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module complémentaire n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module complémentaire nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht importiert:</source>
        <translation>Le module complémentaire n&apos;a pas été importé :</translation>
    </message>
    <message>
        <source>Dieses Addon ist bereits installiert. Es wurde nichts verändert.</source>
        <translation>Ce module complémentaire est déjà installé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname der Effektdatei:</source>
        <translation>Nom de fichier d&apos;effet non valide :</translation>
    </message>
    <message>
        <source>Ungültiger Name der Voreinstellungen:</source>
        <translation>Nom de préréglages non valide :</translation>
    </message>
    <message>
        <source>Der Ordner liegt nicht im Ordner des Addons:</source>
        <translation>Le dossier ne se trouve pas dans le dossier du module complémentaire :</translation>
    </message>
    <message>
        <source>Das Addon enthält eine Verknüpfung:</source>
        <translation>Le module complémentaire contient un lien :</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht kopiert werden:</source>
        <translation>Les fichiers suivants n&apos;ont pas pu être copiés :</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module complémentaire importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module complémentaire a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module complémentaire, fermez le programme et relancez-le.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module complémentaire importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module complémentaire ?</translation>
    </message>
    <message>
        <source>Für dieses Addon wurde keine gültige Indexdatei gefunden. Es wurde nichts entfernt.</source>
        <translation>Aucun fichier d&apos;index valide n&apos;a été trouvé pour ce module complémentaire. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Die Indexdatei nennt eine Datei außerhalb des Addon-Ordners. Es wurde nichts entfernt.</source>
        <translation>Le fichier d&apos;index désigne un fichier hors du dossier du module complémentaire. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht entfernt werden:</source>
        <translation>Les fichiers suivants n&apos;ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module complémentaire supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module complémentaire a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette extension prendra effet au prochain démarrage du programme principal.</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module complémentaire</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur le module complémentaire</translation>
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
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais (GB)</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais (US)</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut de cet onglet</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les réglages et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annuler les modifications non appliquées et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer et enregistrer les réglages</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images isolées</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images finales</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Activer les info-bulles</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Annulations</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les étapes d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Annulations max.</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espace disque libre minimal</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;export :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Le fichier destiné au programme externe est enregistré dans le dossier de l&apos;image source, avec préfixe et suffixe dans son nom.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>SCA (Smart Colorspace Adaption) verwenden</source>
        <translation>Utiliser SCA (Smart Colorspace Adaption)</translation>
    </message>
    <message>
        <source>Supersampling (erhöhte Berechnungszeit)</source>
        <translation>Suréchantillonnage (calcul plus long)</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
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
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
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
        <translation>non compressé</translation>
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
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage initial</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Afficher d&apos;abord :</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-traitement</translation>
    </message>
    <message>
        <source>HDR-Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>HDR-Algorithmen zurücksetzen</source>
        <translation>Réinitialiser les algorithmes HDR</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours poser les questions de sécurité</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Point d&apos;annulation automatique avant le peintre HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Point d&apos;annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l&apos;image à l&apos;import</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Ouvrir le navigateur d&apos;images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Activer « Inclure les sous-dossiers » dans le navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma utilisée pour afficher et traiter les images HDR (0,1 à 9,9).</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi la valeur gamma HDR dans l&apos;affichage de l&apos;image.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Active ou désactive les calculs sur la carte graphique (OpenCL).</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Affiche ces aides lorsque la souris reste sur un élément.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les points d&apos;annulation avec le projet ; le fichier de projet grossit d&apos;autant.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de points d&apos;annulation ; les plus anciens sont supprimés.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Au moins cet espace disque reste libre ; les anciens points d&apos;annulation sont supprimés pour cela.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>L&apos;aperçu affiche chaque pixel de l&apos;image comme un pixel de l&apos;écran.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Un petit aperçu pour un retour rapide.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>La taille de l&apos;aperçu en mégapixels.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Le format de fichier dans lequel le résultat est transmis aux programmes externes.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte placé devant le nom du fichier exporté.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte placé après le nom du fichier exporté.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Le programme auquel les images finales sont transmises.</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier par défaut des projets ; vide : le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier par défaut des séries d&apos;expositions ; vide : le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier par défaut des images isolées ; vide : le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier par défaut des images finales ; vide : le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité des fichiers JPEG enregistrés : plus haute, fichiers plus gros.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Tables de Huffman optimisées : fichiers un peu plus petits.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Les fichiers JPEG progressifs se construisent par étapes au chargement.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>La compression sans perte des fichiers TIFF enregistrés.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Le niveau de compression des fichiers PNG enregistrés.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Les fichiers PNG entrelacés se construisent par étapes au chargement.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Quelle image est affichée en premier après le chargement.</translation>
    </message>
    <message>
        <source>tooltip HDR-Algorithmen</source>
        <translation>Réinitialise les algorithmes HDR pour un nouveau projet.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Réinitialise le grain pour un nouveau projet.</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les actions qui suppriment ou remplacent des données.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d&apos;annulation avant le développement RAW.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant de peindre les pondérations.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la peinture sélective.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Affiche la préparation de l&apos;image lors de l&apos;import.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Ouvre le navigateur d&apos;images dans le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Inclut les sous-dossiers par défaut.</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue prendra effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Un programme externe était ce programme lui-même et a été retiré.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist kein ausführbares Programm.</source>
        <translation>Le fichier choisi n&apos;est pas un programme exécutable.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm</source>
        <translation>&lt;p&gt;&lt;b&gt;Programme&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Dossiers par défaut : où commencent les dialogues de fichiers pour chaque type de fichier. Un champ vide : le dernier dossier utilisé.&lt;/p&gt;&lt;p&gt;Langue : prend effet après un redémarrage. OpenCL : calculs sur la carte graphique.&lt;/p&gt;&lt;p&gt;Export : le format et le nom du fichier transmis à un programme externe, et jusqu&apos;à quatre programmes externes dont l&apos;un est choisi.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Info-bulles&lt;/b&gt;&lt;/p&gt;&lt;p&gt;De brèves aides sur un élément tant que la souris reste dessus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow GammaConversion</source>
        <translation>&lt;p&gt;&lt;b&gt;Gamma&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La valeur gamma HDR détermine la luminosité de la conversion des images HDR ; si souhaité, elle s&apos;applique aussi à l&apos;affichage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Annulation&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Les points d&apos;annulation conservent des états intermédiaires. Leur nombre maximal et l&apos;espace disque libre minimal les limitent ; les plus anciens sont alors supprimés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Taille de l&apos;aperçu&lt;/b&gt;&lt;/p&gt;&lt;p&gt;L&apos;aperçu est calculé à la taille choisie : en mégapixels, pixel pour pixel (1:1) ou petit et rapide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Formats de fichier&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Les réglages d&apos;enregistrement des images finales en JPEG, TIFF et PNG : qualité, compression et structure du fichier.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatismes&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ce que le programme fait de lui-même : quelle image apparaît après le chargement, ce qu&apos;un nouveau projet réinitialise, s&apos;il demande confirmation avant les actions dangereuses, avant quels outils un point d&apos;annulation est créé, et comment démarrent la préparation de l&apos;image et le navigateur d&apos;images.&lt;/p&gt;</translation>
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
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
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
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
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
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>VRML Export</source>
        <translation>VRML Export</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Regarder dans :</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Affichage en liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Affichage détaillé</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Afficher </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Emplacements récents</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Voulez-vous vraiment supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>« %1 » est protégé en écriture.
Voulez-vous quand même le supprimer ?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <source>File not found.
Please verify the correct file name was given.</source>
        <translation>Fichier introuvable.
Veuillez vérifier le nom du fichier.</translation>
    </message>
    <message>
        <source>Directory not found.
Please verify the correct directory name was given.</source>
        <translation>Dossier introuvable.
Veuillez vérifier le nom du dossier.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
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
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Brelvio Projektdatei</source>
        <translation>Fichier de projet Brelvio</translation>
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
    <name>CExposureDock</name>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Pondération personnalisée</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pondération égale</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Pondération par luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Pondération par concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Pondération par luminance et concordance</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Répartition des poids globaux sur les expositions de la série.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Activer ou désactiver cette exposition de la série.</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d’expositions</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;b&gt;Série d’expositions&lt;/b&gt;&lt;p&gt;Les expositions de la série ouverte avec leurs poids. Cliquez sur une vignette pour afficher l’exposition ou sa carte de poids ; le champ coloré choisit l’exposition dont vous peignez les poids.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série de %n image</numerusform>
            <numerusform>Série de %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Afficher l’exposition ; un second clic réaffiche le résultat.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Afficher la carte de poids de l’exposition.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Choisir la couleur qui peint les poids de cette exposition.</translation>
    </message>
    <message>
        <source>Tooltip Als Master setzen</source>
        <translation>Définir cette exposition comme maître.</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Exposition synthétique, dérivée du maître.</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l’exposition</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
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
        <source>tooltip Global weight slider</source>
        <translation>Influence de cette exposition sur le résultat.</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d’exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Modifier après coup l’exposition de cette image.</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>ajouter une exposition synthétique</translation>
    </message>
</context>
<context>
    <name>CExifDock</name>
    <message>
        <source>GPS-Position auf einer Karte öffnen</source>
        <translation>Afficher la position GPS sur une carte</translation>
    </message>
    <message>
        <source>tooltip GPS-Position auf einer Karte öffnen</source>
        <translation>Ouvre la position de prise de vue de l’exposition maître sur une carte dans le navigateur.</translation>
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
        <translation>V</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Afficher la courbe de luminance.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher la courbe du rouge.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher la courbe du vert.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher la courbe du bleu.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l’histogramme cumulé.</translation>
    </message>
</context>
<context>
    <name>CHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Afficher les résultats créés à partir d’images.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Afficher les projets enregistrés.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N’afficher que les entrées de cette période.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprimer toutes les entrées de l’historique.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Parcourir les entrées automatiquement.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Fermer l’historique.</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l’historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l’historique ?</translation>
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
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres post-traitement</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de mappage de tons : un double clic en ajoute un aux filtres choisis.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de post-traitement : rechercher, filtrer par importance, ajouter par double clic.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 0 aktivieren</source>
        <translation>Afficher les filtres de toute importance.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 1 aktivieren</source>
        <translation>Afficher seulement les filtres les plus importants.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 2 aktivieren</source>
        <translation>Afficher seulement les filtres d'importance moyenne.</translation>
    </message>
    <message>
        <source>Tooltip gewählteFilter priority 3 aktivieren</source>
        <translation>Afficher seulement les filtres rarement utilisés.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Rechercher des filtres par nom.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l'effet en pour cent.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Parcourir le curseur en aperçu.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifier les zones de l'effet.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les zones.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les zones.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisir un modèle de zones.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Retirer toutes les formes de cet effet. L’effet lui-même reste dans « Filtres choisis » ; un double clic sur sa ligne, ou « retirer » dans le menu contextuel de la ligne, le retire.</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Comprimer la couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>Activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>Activer les filtres jusqu&apos;au filtre sélectionné, les autres non</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>Activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>Désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres choisis dans l&apos;ordre de leur calcul : la coche active ou désactive un filtre, glisser change l&apos;ordre, un double clic le retire.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Les filtres passent d&apos;un bord latéral à l&apos;autre (panorama à 360 degrés).</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Afficher le rayon du curseur choisi sur l&apos;image</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Retirer l&apos;opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Retirer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Retirer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Retirer tous les opérateurs de la liste ?</translation>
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
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Dieser Operator ist nicht verfügbar; er bleibt unverändert in der Liste.</source>
        <translation>Cet opérateur n&apos;est pas disponible ; il reste inchangé dans la liste.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu&apos;en mode aperçu. Activer le mode aperçu maintenant ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les formes du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les formes</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Retirer toutes les formes de cet effet ?</translation>
    </message>
    <message>
        <source>Kurve speichern</source>
        <translation>Enregistrer la courbe</translation>
    </message>
    <message>
        <source>Kurve laden</source>
        <translation>Charger une courbe</translation>
    </message>
    <message>
        <source>Kurven (*.ini)</source>
        <translation>Courbes (*.ini)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Ebenenmodus %1</source>
        <translation>Mode de calque %1</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Loupe : à gauche le résultat HDR fusionné, à droite l'image finie, toutes deux en taille réelle. Un clic change le partage ; %1 fige la loupe à sa place.</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Comment le mappage des tons rend la lumière de la scène</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Scène claire à la lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>La lumière atténuée du crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Scène sombre de nuit</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les détails fins lors du mappage des tons</translation>
    </message>
    <message>
        <source>intelligenter Farbraum (SCA)</source>
        <translation>Espace colorimétrique intelligent (SCA)</translation>
    </message>
    <message>
        <source>tooltip intelligenter Farbraum (SCA) Groupbox</source>
        <translation>Comment le mappage des tons adapte l'espace colorimétrique à l'image</translation>
    </message>
    <message>
        <source>Tooltip SCA ComboBox</source>
        <translation>Aucune adaptation, adaptation à la moyenne de l'image ou une adaptation pour chaque pixel</translation>
    </message>
    <message>
        <source>inaktiv</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Bildmittelwert</source>
        <translation>Moyenne de l'image</translation>
    </message>
    <message>
        <source>Supersampling</source>
        <translation>Suréchantillonnage</translation>
    </message>
    <message>
        <source>tooltip SCA anzeigen an/aus</source>
        <translation>Afficher la carte d'adaptation à la place du résultat</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et rendre le résultat à Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et rendre le résultat à Photoshop</translation>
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
        <source>Farbtonungen</source>
        <translation>Virages</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Virer l'image vers une couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Enregistrer la retouche comme animation pour une page web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>HDR-Fusions Profile</source>
        <translation>Profils de fusion HDR</translation>
    </message>
    <message>
        <source>tooltip HDR-Fusions Profile</source>
        <translation>Profils enregistrés de la fusion HDR</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>Type de fusion, scénario et algorithme de la fusion HDR</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d'information</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Quelles fonctions spéciales sont encore activées</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip Grauwandlung</source>
        <translation>Conversion en noir et blanc par un filtre coloré</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>L'aspect d'un film argentique</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Détecter et accentuer les structures de l'image</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d'optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimisations automatiques qui apprennent vos corrections</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>réduction du bruit optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Réduit le bruit automatiquement avec l'intensité calculée pour cette image</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Votre écart par rapport à la réduction du bruit optimale ; le repère clair indique l'optimum</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>valeur tonale optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Équilibre automatiquement la luminosité et les valeurs tonales</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Votre écart par rapport à la valeur tonale optimale ; le repère clair indique l'optimum</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Renforce automatiquement le contraste local</translation>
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
        <source>tooltip Klarheit Slider</source>
        <translation>Votre écart par rapport à la clarté optimale ; le repère clair indique l'optimum</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Ajuste automatiquement la dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Votre écart par rapport à la dynamique optimale ; le repère clair indique l'optimum</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentue automatiquement la netteté de l'image finie</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Votre écart par rapport à la netteté optimale ; le repère clair indique l'optimum</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Type d'optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Type d'optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Type d'optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Type d'optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Type d'optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Type d'optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Type d'optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Type d'optimisation : low key</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Comparer les variantes des types d'optimisation</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Le style dans lequel les optimisations façonnent l'image</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Oublier toutes les tendances apprises et remettre l'opacité à 100 %</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Activer les cinq optimisations avec leurs tendances apprises</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactiver les cinq optimisations</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>L'intensité globale des optimisations</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances apprises ?</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <source>tooltip Filmkorn</source>
        <translation>Grain naturel et fractal</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Réglages locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Limiter les réglages aux zones peintes</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprimer les rayures et les taches du capteur</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Terminer le résultat avec les assistants</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Retoucher le résultat filtre par filtre</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;b&gt;Mode expert&lt;/b&gt;&lt;p&gt;Ici, le résultat HDR est terminé : en mode Finaliser avec les assistants, en mode Expert filtre par filtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Le bouton de lecture d'un curseur montre son effet sous forme d'animation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget PanoramaMode</source>
        <translation>&lt;p&gt;En mode panorama 360 degrés, les filtres agissent au-delà des bords gauche et droit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>Ciel/nuages</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>Nuages/brume</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>Bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>Béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>Sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>Eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>Nuages/écume</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>Sable/pierres</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>Neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialiser le filtre coloré : aucun effet</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Sans filtre : toutes les couleurs à luminosité égale</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge : ciel sombre, peau claire, fort contraste</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange : ciel plus sombre, moins de taches de rousseur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune : ciel légèrement assombri, nuages accentués</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert : feuillage clair, tons chair naturels</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan : eau et ciel clairs</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu : ciel clair, rouges sombres, brume accentuée</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet : verts sombres, bleus et rouges clairs</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte du filtre coloré de la conversion en noir et blanc</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Force du filtre coloré</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucune détection de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage : végétation, ciel bleu, nuages et brume</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville : ciel, bois et pierre, béton et nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage : sable, eau et ciel, nuages et écume</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs : ciel, fleurs et végétation</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt : feuillage vert, feuillage d&apos;automne, ciel et nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert : sable et pierres, végétation, ciel et nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées : neige et nuages, ciel bleu, végétation</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Netteté : zones de netteté élevée, moyenne et faible</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminosité : hautes lumières, tons moyens et ombres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Couleur : saturation forte, normale et faible</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Afficher les classes détectées dans leurs couleurs de repérage</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Mettre toutes les classes à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Mettre toutes les classes à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Intensité de la participation de cette classe au traitement</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des limites entre classes</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Comparer tous les types de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>N&apos;appliquer aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant le post-traitement (sinon après)</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après le post-traitement</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Force de l&apos;effet du type de film</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Quantité de grain ajoutée par le type de film</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Grain comme sur un film argentique</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Réinitialiser le grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Activer ou désactiver le grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Tirer un nouveau motif de grain</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Forme des grains</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Sensibilité du film : plus elle est élevée, plus le grain est fort</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Taille des grains</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Zone d&apos;effet</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain sur toute l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain dans les hautes lumières seulement</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain dans les ombres seulement</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Réinitialiser le grain fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Activer ou désactiver le grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Sensibilité du grain fractal</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Finesse du grain fractal</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Aller au type de film</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Type de film actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Désactiver le type de film</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Aller à l&apos;assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d&apos;optimisation actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactiver toutes les optimisations</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Aller au grain naturel</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Réinitialiser le grain naturel</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Aller au grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Réinitialiser le grain fractal</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation>Algorithme</translation>
    </message>
    <message>
        <source>Profil auswählen</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>Tooltip HDR64 Fusion Metric Browser Button</source>
        <translation>Comparer toutes les métriques</translation>
    </message>
    <message>
        <source>Tooltip HDR-Algorithmen Browser Button</source>
        <translation>Comparer tous les algorithmes HDR</translation>
    </message>
    <message>
        <source>Tooltip Algorithm ComboBox</source>
        <translation>L&apos;algorithme qui fusionne les expositions</translation>
    </message>
    <message>
        <source>Tooltip Fusion Profile Browser Button</source>
        <translation>Comparer tous les profils de fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Profile Combobox</source>
        <translation>Charger un profil de fusion enregistré</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Peindre des masques qui limitent les retouches à des zones de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Appliquer ou non les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Appliquer les retouches locales avant la dernière optimisation</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de retouche</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Supprimer rayures et poussières avec des tampons</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Appliquer ou non les tampons de correction</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>afficher tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>filtres panorama seulement</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>n'afficher aucun filtre</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l'image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Cliquer la position dans l'image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compresser fort</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sur-étendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>faible constant</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>exclure les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>protéger les lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>protéger extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>centrée</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe du presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger la courbe d&apos;un fichier</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappage de tons Fattal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Mappage de tons Fattal : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Radius</source>
        <translation>Mappage de tons Fattal : règle Rayon.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Intensität</source>
        <translation>Mappage de tons Fattal : règle Intensité.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Lichtkompression</source>
        <translation>Mappage de tons Fattal : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Makrodetail</source>
        <translation>Mappage de tons Fattal : règle Macro-détail.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Mikrodetail</source>
        <translation>Mappage de tons Fattal : règle Micro-détail.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip TM Fattal Maskierung</source>
        <translation>Mappage de tons Fattal : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Comment l'effet est mélangé à l'image en dessous.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Zones auxquelles l'effet s'applique.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mappage de tons moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Mappage de tons moyenne : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Radius</source>
        <translation>Mappage de tons moyenne : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Intensität</source>
        <translation>Mappage de tons moyenne : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Lichtkompression</source>
        <translation>Mappage de tons moyenne : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Makrodetail</source>
        <translation>Mappage de tons moyenne : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Mikrodetail</source>
        <translation>Mappage de tons moyenne : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert Maskierung</source>
        <translation>Mappage de tons moyenne : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mappage de tons exposant moyen</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Mappage de tons exposant moyen : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Radius</source>
        <translation>Mappage de tons exposant moyen : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Intensität</source>
        <translation>Mappage de tons exposant moyen : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Lichtkompression</source>
        <translation>Mappage de tons exposant moyen : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Makrodetail</source>
        <translation>Mappage de tons exposant moyen : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Mikrodetail</source>
        <translation>Mappage de tons exposant moyen : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Mittelwert-Exponent Maskierung</source>
        <translation>Mappage de tons exposant moyen : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage de tons sigmoïde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Mappage de tons sigmoïde : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Radius</source>
        <translation>Mappage de tons sigmoïde : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Intensität</source>
        <translation>Mappage de tons sigmoïde : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Lichtkompression</source>
        <translation>Mappage de tons sigmoïde : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Makrodetail</source>
        <translation>Mappage de tons sigmoïde : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Mikrodetail</source>
        <translation>Mappage de tons sigmoïde : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Sigmoid Maskierung</source>
        <translation>Mappage de tons sigmoïde : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mappage de tons surréel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Mappage de tons surréel : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Radius</source>
        <translation>Mappage de tons surréel : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Intensität</source>
        <translation>Mappage de tons surréel : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Lichtkompression</source>
        <translation>Mappage de tons surréel : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Makrodetail</source>
        <translation>Mappage de tons surréel : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Mikrodetail</source>
        <translation>Mappage de tons surréel : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Surreal Maskierung</source>
        <translation>Mappage de tons surréel : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mappage de tons intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Mappage de tons intense : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Radius</source>
        <translation>Mappage de tons intense : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Intensität</source>
        <translation>Mappage de tons intense : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Lichtkompression</source>
        <translation>Mappage de tons intense : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Makrodetail</source>
        <translation>Mappage de tons intense : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Mikrodetail</source>
        <translation>Mappage de tons intense : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM Intensiv Maskierung</source>
        <translation>Mappage de tons intense : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tonemapping Color Constancy</source>
        <translation>Mappage de tons constance couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Mappage de tons constance des couleurs : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Radius</source>
        <translation>Mappage de tons constance des couleurs : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Intensität</source>
        <translation>Mappage de tons constance des couleurs : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Lichtkompression</source>
        <translation>Mappage de tons constance des couleurs : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Makrodetail</source>
        <translation>Mappage de tons constance des couleurs : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Mikrodetail</source>
        <translation>Mappage de tons constance des couleurs : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM ColorConstancy Maskierung</source>
        <translation>Mappage de tons constance des couleurs : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mappage de tons itératif contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Mappage de tons itératif contraste : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Radius</source>
        <translation>Mappage de tons itératif contraste : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Intensität</source>
        <translation>Mappage de tons itératif contraste : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Lichtkompression</source>
        <translation>Mappage de tons itératif contraste : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Makrodetail</source>
        <translation>Mappage de tons itératif contraste : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Mikrodetail</source>
        <translation>Mappage de tons itératif contraste : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM IterKontrast Maskierung</source>
        <translation>Mappage de tons itératif contraste : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mappage de tons itératif brillance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Mappage de tons itératif brillance : ramène la large plage de luminosité de l'image HDR à l'écran et à l'impression.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Radius</source>
        <translation>Mappage de tons itératif brillance : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Intensität</source>
        <translation>Mappage de tons itératif brillance : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Lichtkompression</source>
        <translation>Mappage de tons itératif brillance : règle Compression des lumières.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Makrodetail</source>
        <translation>Mappage de tons itératif brillance : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Mikrodetail</source>
        <translation>Mappage de tons itératif brillance : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip TM IterBrillanz Maskierung</source>
        <translation>Mappage de tons itératif brillance : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Débruitage nuages de couleur : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Radius</source>
        <translation>Débruitage nuages de couleur : règle Rayon.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Stärke</source>
        <translation>Débruitage nuages de couleur : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH ColorClouds Maskierung</source>
        <translation>Débruitage nuages de couleur : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Débruitage (bandes) : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Radius</source>
        <translation>Débruitage (bandes) : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Intensität</source>
        <translation>Débruitage (bandes) : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoiseBanding Maskierung</source>
        <translation>Débruitage (bandes) : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforcement des contours : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Renforcement des contours : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation>Renforcement des contours : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Renforcement des contours : règle Micro-détail.</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Renforcement des contours : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours teinté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforcement des contours teinté : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Renforcement des contours teinté : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Renforcement des contours teinté : règle Macro-détail.</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Renforcement des contours teinté : règle Micro-détail.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Renforcement des contours teinté : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Netteté : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Netteté : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Netteté : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Netteté luminance (HD) : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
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
        <translation>Netteté luminance (HD) : règle Qualité.</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Débruitage (adoucir)</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Netteté HD gradient</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Netteté adaptative</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de mouvement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Débruitage (adoucir) : lisse les zones planes et laisse les contours intacts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Netteté HD gradient : renforce le contraste local des contours et laisse les zones planes intactes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Netteté adaptative : accentue selon la structure locale, les bords plus que les zones planes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Réduire le flou de bougé : estime le flou d'un appareil bougé à partir de l'image et le réduit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Réduire le flou de mouvement : réduit le flou dans la direction de la ligne tracée.</translation>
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
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Bougé</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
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
        <translation>Débruitage (adoucir) : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Konturen</source>
        <translation>Débruitage (adoucir) : règle Contours.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Stärke</source>
        <translation>Débruitage (adoucir) : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Qualität</source>
        <translation>Débruitage (adoucir) : règle Qualité.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSoften Maskierung</source>
        <translation>Débruitage (adoucir) : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Radius</source>
        <translation>Netteté HD gradient : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Konturen</source>
        <translation>Netteté HD gradient : règle Contours.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Stärke</source>
        <translation>Netteté HD gradient : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Qualität</source>
        <translation>Netteté HD gradient : règle Qualité.</translation>
    </message>
    <message>
        <source>tooltip EH GradientHDSharpen Maskierung</source>
        <translation>Netteté HD gradient : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Netteté adaptative : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Netteté adaptative : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Netteté adaptative : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Netteté adaptative : règle Artefacts.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Netteté adaptative : règle Réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Netteté adaptative : règle Correction des couleurs.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Réduire le flou de bougé : règle Bougé.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Réduire le flou de bougé : règle Type.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Réduire le flou de bougé : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Réduire le flou de bougé : règle Finesse.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Réduire le flou de bougé : règle Qualité.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Réduire le flou de bougé : règle Artefacts.</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Réduire le flou de bougé : règle Réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Stärke</source>
        <translation>Réduire le flou de mouvement : règle Force.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Richtung</source>
        <translation>Réduire le flou de mouvement : règle Direction.</translation>
    </message>
    <message>
        <source>tooltip EH DirSharpen Maskierung</source>
        <translation>Réduire le flou de mouvement : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Débruitage : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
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
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Débruitage : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Débruitage : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médiane)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Débruitage (médiane) : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Débruitage du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Débruitage du ciel : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Radius</source>
        <translation>Débruitage du ciel : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Schärfe</source>
        <translation>Débruitage du ciel : règle Netteté.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip EH SkySmooth Color</source>
        <translation>Débruitage du ciel : choisir Couleur du ciel sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Débruitage (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Débruitage (min-max) : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Débruitage (itératif)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Débruitage (itératif) : améliore la netteté et le bruit du résultat.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Radius</source>
        <translation>Débruitage (itératif) : règle Rayon.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>nombreux</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Iterationen</source>
        <translation>Débruitage (itératif) : règle Itérations.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Schärfe</source>
        <translation>Débruitage (itératif) : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip EH Entrauschen(Iterativ) Maskierung</source>
        <translation>Débruitage (itératif) : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Dissolution : modifie la géométrie de l'image.</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Radius</source>
        <translation>Dissolution : règle Rayon.</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Hasard</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Zufall</source>
        <translation>Dissolution : règle Hasard.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip GE Aufloesen Glättung</source>
        <translation>Dissolution : règle Lissage.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Rotation : modifie la géométrie de l'image.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Rotation : règle Angle.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Rotation : règle Torsion.</translation>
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
        <translation>Rotation : règle Zoom.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Rotation : Centre dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corriger la perspective : modifie la géométrie de l'image.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Vertikal</source>
        <translation>Corriger la perspective : règle Vertical.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Horizontal</source>
        <translation>Corriger la perspective : règle Horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zoom</source>
        <translation>Corriger la perspective : règle Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektivekorrigieren Zentrum</source>
        <translation>Corriger la perspective : Centre dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Correction d'objectif : modifie la géométrie de l'image.</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>bombé</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincé</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Correction d'objectif : règle Force.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Correction d'objectif : Position dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Airbag : modifie la géométrie de l'image.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Airbag : règle Déformation.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Airbag : règle Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Airbag : Position dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Réduire la brume : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI ReduceFog Stärke</source>
        <translation>Réduire la brume : règle Force.</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Récupérer les hautes lumières : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Stärke</source>
        <translation>Récupérer les hautes lumières : règle Force.</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Glättung</source>
        <translation>Récupérer les hautes lumières : règle Lissage.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip LI Spitzlichterwiederherstellen Kontrast</source>
        <translation>Récupérer les hautes lumières : règle Contraste.</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Correction du blanc : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Weiß</source>
        <translation>Correction du blanc : règle Blanc.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Cyan</source>
        <translation>Correction du blanc : règle Cyan.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Magenta</source>
        <translation>Correction du blanc : règle Magenta.</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Gelb</source>
        <translation>Correction du blanc : règle Jaune.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip LI Weißkorrektur Schwarz</source>
        <translation>Correction du blanc : règle Noir.</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Dégradé de luminosité : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Helligkeit</source>
        <translation>Dégradé de luminosité : règle Luminosité.</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Weichheit</source>
        <translation>Dégradé de luminosité : règle Douceur.</translation>
    </message>
    <message>
        <source>tooltip LI Helligkeitsverlauf Position</source>
        <translation>Dégradé de luminosité : la ligne Position ; faire glisser l'une des extrémités.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Détails doux : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Glättung</source>
        <translation>Détails doux : règle Lissage.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Details</source>
        <translation>Détails doux : règle Détails.</translation>
    </message>
    <message>
        <source>tooltip LI WeicheDetails Maskierung</source>
        <translation>Détails doux : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Répartition de la lumière des bords : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Glättung</source>
        <translation>Répartition de la lumière des bords : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Stärke</source>
        <translation>Répartition de la lumière des bords : règle Force.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Links</source>
        <translation>Répartition de la lumière des bords : règle Gauche.</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Rechts</source>
        <translation>Répartition de la lumière des bords : règle Droite.</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Oben</source>
        <translation>Répartition de la lumière des bords : règle Haut.</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Unten</source>
        <translation>Répartition de la lumière des bords : règle Bas.</translation>
    </message>
    <message>
        <source>tooltip LI Randlicht-Verteilung Maskierung</source>
        <translation>Répartition de la lumière des bords : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Luminosité dynamique : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Intensität</source>
        <translation>Luminosité dynamique : règle Intensité.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>tooltip LI DynamischeHelligkeit Kompression</source>
        <translation>Luminosité dynamique : règle Compression.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>point noir/blanc automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>point noir/blanc automatique : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>point noir/blanc pondéré : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>point noir/blanc pondéré : règle Étalement.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Luminosité contraste gamma : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Helligkeit</source>
        <translation>Luminosité contraste gamma : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Kontrast</source>
        <translation>Luminosité contraste gamma : règle Contraste.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Gamma Korrektur</source>
        <translation>Luminosité contraste gamma : règle Correction gamma.</translation>
    </message>
    <message>
        <source>tooltip LI HelligkeitKontrastGamma Maskierung</source>
        <translation>Luminosité contraste gamma : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Ajuster lumières/ombres : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter lumières</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50 %</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht abschneiden</source>
        <translation>Ajuster lumières/ombres : règle Écrêter les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter ombres</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten abschneiden</source>
        <translation>Ajuster lumières/ombres : règle Écrêter les ombres.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Licht anpassen</source>
        <translation>Ajuster lumières/ombres : règle Ajuster les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip LI LS anpassen Schatten anpassen</source>
        <translation>Ajuster lumières/ombres : règle Ajuster les ombres.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>point noir/blanc manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>point noir/blanc manuel : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Schwarzpunkt</source>
        <translation>point noir/blanc manuel : règle Point noir.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip LI manuellerSchwarz/Weißpunkt Weißpunkt</source>
        <translation>point noir/blanc manuel : règle Point blanc.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Vignettage : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Intensität</source>
        <translation>Vignettage : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Schärfe</source>
        <translation>Vignettage : règle Netteté.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d'aspect</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Seitenverhältnis</source>
        <translation>Vignettage : règle Rapport d'aspect.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Position</source>
        <translation>Vignettage : Position dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip LI Vignettierung Farbton</source>
        <translation>Vignettage : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Courbe de gradation : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI Gradationskurve Gradationskurve</source>
        <translation>Courbe de gradation : la courbe Courbe de gradation pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Conversion en niveaux de gris : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale red</source>
        <translation>Conversion en niveaux de gris : règle Part de rouge.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale yel</source>
        <translation>Conversion en niveaux de gris : règle Part de jaune.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale grn</source>
        <translation>Conversion en niveaux de gris : règle Part de vert.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale cya</source>
        <translation>Conversion en niveaux de gris : règle Part de cyan.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale blu</source>
        <translation>Conversion en niveaux de gris : règle Part de bleu.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>tooltip LI Greyscale pur</source>
        <translation>Conversion en niveaux de gris : règle Part de violet.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajouter du grain : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Körnung</source>
        <translation>Ajouter du grain : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Glättung</source>
        <translation>Ajouter du grain : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI Körnunghinzufügen Maskierung</source>
        <translation>Ajouter du grain : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain analogique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Grain analogique : ajuste la luminosité, le contraste et les tons.</translation>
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
        <translation>Grain analogique : règle Type.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn ISO</source>
        <translation>Grain analogique : règle ISO.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Größe</source>
        <translation>Grain analogique : règle Taille.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Zufall</source>
        <translation>Grain analogique : règle Hasard.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Maskierung</source>
        <translation>Grain analogique : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI Analoges_Korn Farbton</source>
        <translation>Grain analogique : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Sans blanchiment : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Stärke</source>
        <translation>Sans blanchiment : règle Force.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Entfärbung</source>
        <translation>Sans blanchiment : règle Désaturation.</translation>
    </message>
    <message>
        <source>tooltip LI BleachBypass Maskierung</source>
        <translation>Sans blanchiment : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Voile lumineux : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Radius</source>
        <translation>Voile lumineux : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Stärke</source>
        <translation>Voile lumineux : règle Force.</translation>
    </message>
    <message>
        <source>tooltip LI VeilGlare Maskierung</source>
        <translation>Voile lumineux : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Contraste local : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Contraste local : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Contraste local : règle Force.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Contraste local : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Contraste doux : ajuste la luminosité, le contraste et les tons.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Contraste doux : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Contraste doux : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Contraste doux : règle Masquage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Détails doux : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Détails doux : règle Détails.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Détails doux : règle Masquage.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Contraste de luminance : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Details</source>
        <translation>Contraste de luminance : règle Détails.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Helligkeit</source>
        <translation>Contraste de luminance : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Contraste de luminance : règle Masquage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Contour doux : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Contour doux : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Contour doux : règle Masquage.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Lumière de bord : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Lumière de bord : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Lumière de bord : règle Gauche.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Lumière de bord : règle Droite.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Lumière de bord : règle Haut.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Lumière de bord : règle Bas.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Lumière de bord : règle Masquage.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Stärke</source>
        <translation>Récupérer les hautes lumières : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Glättung</source>
        <translation>Récupérer les hautes lumières : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI HighlightRecover Kontrast</source>
        <translation>Récupérer les hautes lumières : règle Contraste.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette vignette</source>
        <translation>Vignettage : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette schärfe</source>
        <translation>Vignettage : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Aspekt</source>
        <translation>Vignettage : règle Proportions.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette position</source>
        <translation>Vignettage : règle Position.</translation>
    </message>
    <message>
        <source>tooltip LI Vignette Farbton</source>
        <translation>Vignettage : règle Teinte.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight CenterLight</source>
        <translation>Éclairer le centre : règle Centre.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight BorderLight</source>
        <translation>Éclairer le centre : règle Bords.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight Aspekt</source>
        <translation>Éclairer le centre : règle Proportions.</translation>
    </message>
    <message>
        <source>tooltip LI CenterLight position</source>
        <translation>Éclairer le centre : règle Position.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Helligkeit</source>
        <translation>Dégradé de luminosité : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Weichheit</source>
        <translation>Dégradé de luminosité : règle Douceur.</translation>
    </message>
    <message>
        <source>tooltip LI TiltGamma Position</source>
        <translation>Dégradé de luminosité : règle Position.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Rot</source>
        <translation>Calibrer les tons : règle Rouge.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Grün</source>
        <translation>Calibrer les tons : règle Vert.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Blau</source>
        <translation>Calibrer les tons : règle Bleu.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Luminanz</source>
        <translation>Calibrer les tons : règle Luminance.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Glättung</source>
        <translation>Calibrer les tons : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Anzeige</source>
        <translation>Calibrer les tons : règle Affichage.</translation>
    </message>
    <message>
        <source>tooltip LI ToneCalibrate Farbton</source>
        <translation>Calibrer les tons : règle Teinte.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Glättung</source>
        <translation>Contraste doux : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Stärke</source>
        <translation>Contraste doux : règle Force.</translation>
    </message>
    <message>
        <source>tooltip LI WeicherKontrast Maskierung</source>
        <translation>Contraste doux : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Vibrance : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Vibrance : règle Vibrance.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Vibrance : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger la teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Corriger la teinte : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Farbton</source>
        <translation>Corriger la teinte : règle Teinte.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Sättigung</source>
        <translation>Corriger la teinte : règle Saturation.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Belichtung</source>
        <translation>Corriger la teinte : règle Exposition.</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>tooltip CO Farbtonkorrigieren Toleranz</source>
        <translation>Corriger la teinte : règle Tolérance.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Filtre de couleur : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Farbton</source>
        <translation>Filtre de couleur : règle Teinte.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Intensität</source>
        <translation>Filtre de couleur : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO Farbfilter Entfärbung</source>
        <translation>Filtre de couleur : règle Désaturation.</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Fondre l'original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Fondre l'original : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Intensität</source>
        <translation>Fondre l'original : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO Originalbildeinblenden Maskierung</source>
        <translation>Fondre l'original : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>balance des blancs locale automatique : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Radius</source>
        <translation>balance des blancs locale automatique : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip CO automatischerlokalerWeißabgleich Stärke</source>
        <translation>balance des blancs locale automatique : règle Force.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>corriger les aberrations chromatiques</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>corriger les aberrations chromatiques : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Radius</source>
        <translation>corriger les aberrations chromatiques : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip CO chromatischeAberrationenkorrigieren Schärfe</source>
        <translation>corriger les aberrations chromatiques : règle Netteté.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Éclat des couleurs : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Éclat des couleurs : règle Force.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Éclat des couleurs : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Température de couleur : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Température de couleur : règle Température.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Température de couleur : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>encre grise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>encre grise : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Bleichung</source>
        <translation>encre grise : règle Blanchiment.</translation>
    </message>
    <message>
        <source>tooltip CO graueTinte Maskierung</source>
        <translation>encre grise : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Teinte saturation exposition : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Farbton</source>
        <translation>Teinte saturation exposition : règle Teinte.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Sättigung</source>
        <translation>Teinte saturation exposition : règle Saturation.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Belichtung</source>
        <translation>Teinte saturation exposition : règle Exposition.</translation>
    </message>
    <message>
        <source>tooltip CO FarbtonSättigungBelichtung Maskierung</source>
        <translation>Teinte saturation exposition : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Ajuster les teintes : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Rot</source>
        <translation>Ajuster les teintes : règle Rouge.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Gelb</source>
        <translation>Ajuster les teintes : règle Jaune.</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Grün</source>
        <translation>Ajuster les teintes : règle Vert.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Cyan</source>
        <translation>Ajuster les teintes : règle Cyan.</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Blau</source>
        <translation>Ajuster les teintes : règle Bleu.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO Farbtöneanpassen Violett</source>
        <translation>Ajuster les teintes : règle Violet.</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Teinter lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Teinter lumières/ombres : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter lumières</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Lichter färben</source>
        <translation>Teinter lumières/ombres : règle Teinter les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter ombres</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schattenfärben Schatten färben</source>
        <translation>Teinter lumières/ombres : règle Teinter les ombres.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Négatif : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>balance des blancs manuelle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>balance des blancs manuelle : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip CO manuellerWeißabgleich Farbe</source>
        <translation>balance des blancs manuelle : choisir Couleur sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Balance des couleurs : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Balance des couleurs : règle Cyan-rouge.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Balance des couleurs : règle Magenta-vert.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Balance des couleurs : règle Jaune-bleu.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Réflecteur photo : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Réflecteur photo : Position dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Réflecteur photo : choisir Couleur sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Virage sépia : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Maskierung</source>
        <translation>Virage sépia : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO SepiaTönung Farbton</source>
        <translation>Virage sépia : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Palette de couleurs : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Palette de couleurs : règle Rouge.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Palette de couleurs : règle Orange.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Palette de couleurs : règle Jaune.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Palette de couleurs : règle Vert.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Palette de couleurs : règle Bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Palette de couleurs : règle Bleu roi.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Palette de couleurs : règle Violet.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Palette de couleurs : règle Magenta.</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Dégradé de couleur : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Breite</source>
        <translation>Dégradé de couleur : règle Largeur.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Intensität</source>
        <translation>Dégradé de couleur : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Position</source>
        <translation>Dégradé de couleur : la ligne Position ; faire glisser l'une des extrémités.</translation>
    </message>
    <message>
        <source>tooltip CO Farbverlauf Farbton</source>
        <translation>Dégradé de couleur : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Contraste des couleurs : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Radius</source>
        <translation>Contraste des couleurs : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Stärke</source>
        <translation>Contraste des couleurs : règle Force.</translation>
    </message>
    <message>
        <source>tooltip CO ColorContrast Maskierung</source>
        <translation>Contraste des couleurs : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Filtre polarisant : modifie les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Filtre polarisant : règle Détails.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Lichter</source>
        <translation>Filtre polarisant : règle Hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Filtre polarisant : règle Couleur.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Style photo : Lomo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Style photo : Lomo : donne l&apos;aspect d&apos;un appareil jouet : centre clair, bords doux, couleurs vives et grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Intensität</source>
        <translation>Style photo : Lomo : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Helligkeit</source>
        <translation>Style photo : Lomo : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Körnung</source>
        <translation>Style photo : Lomo : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLomo Zentrum</source>
        <translation>Style photo : Lomo : règle Centre.</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Style photo : Low-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Style photo : Low-Key : assombrit les tons moyens et fait ressortir les détails des ombres.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Intensität</source>
        <translation>Style photo : Low-Key : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Details</source>
        <translation>Style photo : Low-Key : règle Détails.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Farbe</source>
        <translation>Style photo : Low-Key : règle Couleur.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLowKey Glättung</source>
        <translation>Style photo : Low-Key : règle Lissage.</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Style photo : High-Key</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Style photo : High-Key : éclaircit les tons moyens et fait ressortir les détails des tons clairs.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Intensität</source>
        <translation>Style photo : High-Key : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Details</source>
        <translation>Style photo : High-Key : règle Détails.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Farbe</source>
        <translation>Style photo : High-Key : règle Couleur.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Glättung</source>
        <translation>Style photo : High-Key : règle Lissage.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHighKey Bleichen</source>
        <translation>Style photo : High-Key : règle Blanchiment.</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Style photo : Dragan</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Style photo : Dragan : retire de la couleur et ajoute des détails marqués et du contraste local.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Intensität</source>
        <translation>Style photo : Dragan : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Helligkeit</source>
        <translation>Style photo : Dragan : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Detail</source>
        <translation>Style photo : Dragan : règle Détail.</translation>
    </message>
    <message>
        <source>tooltip CO StyleDragan Farbe</source>
        <translation>Style photo : Dragan : règle Couleur.</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Style photo : Holga</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Style photo : Holga : donne des franges colorées, un flou doux et un centre clair autour d&apos;un point choisi.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Intensität</source>
        <translation>Style photo : Holga : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Helligkeit</source>
        <translation>Style photo : Holga : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Körnung</source>
        <translation>Style photo : Holga : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleHolga Zentrum</source>
        <translation>Style photo : Holga : règle Centre.</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Style photo : traitement croisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Style photo : traitement croisé : donne à chaque canal sa propre courbe de tons, avec du grain et un vignetage des bords.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Rot</source>
        <translation>Style photo : traitement croisé : règle Rouge.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Grün</source>
        <translation>Style photo : traitement croisé : règle Vert.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Blau</source>
        <translation>Style photo : traitement croisé : règle Bleu.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Helligkeit</source>
        <translation>Style photo : traitement croisé : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Körnung</source>
        <translation>Style photo : traitement croisé : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleCross Vignette</source>
        <translation>Style photo : traitement croisé : règle Vignette.</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Style photo : Orton</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Style photo : Orton : pose une lueur douce sur une image détaillée.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Intensität</source>
        <translation>Style photo : Orton : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Helligkeit</source>
        <translation>Style photo : Orton : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleOrton Körnung</source>
        <translation>Style photo : Orton : règle Grain.</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Style photo : Buttercream</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Style photo : Buttercream : adoucit les tons, teinte l&apos;image et vire les ombres au bleu-violet.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Intensität</source>
        <translation>Style photo : Buttercream : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Helligkeit</source>
        <translation>Style photo : Buttercream : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Körnung</source>
        <translation>Style photo : Buttercream : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleButtercream Farbton</source>
        <translation>Style photo : Buttercream : règle Teinte.</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Style photo : été indien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Style photo : été indien : fait virer le feuillage jaune et vert au rouge, avec lueur et grain au choix.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Intensität</source>
        <translation>Style photo : été indien : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Helligkeit</source>
        <translation>Style photo : été indien : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Sättigung</source>
        <translation>Style photo : été indien : règle Saturation.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Körnung</source>
        <translation>Style photo : été indien : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleIndianSummer Leuchten</source>
        <translation>Style photo : été indien : règle Lueur.</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Style photo : infrarouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Style photo : infrarouge : imite le film infrarouge : couleurs filtrées retirées, puis une lueur.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Intensität</source>
        <translation>Style photo : infrarouge : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Helligkeit</source>
        <translation>Style photo : infrarouge : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleInfrared Körnung</source>
        <translation>Style photo : infrarouge : règle Grain.</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Style photo : tirage lith</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Style photo : tirage lith : assombrit les ombres, relève les tons clairs, vire l&apos;image et ajoute une lueur des hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Intensität</source>
        <translation>Style photo : tirage lith : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Helligkeit</source>
        <translation>Style photo : tirage lith : règle Luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Körnung</source>
        <translation>Style photo : tirage lith : règle Grain.</translation>
    </message>
    <message>
        <source>tooltip CO StyleLithPrint Farbton</source>
        <translation>Style photo : tirage lith : règle Teinte.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Lueur de l'image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lueur de l'image : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Lueur de l'image : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Lueur de l'image : règle Force.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Lueur de l'image : règle Température.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Lueur de l'image : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>flou préservant les contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>flou préservant les contours : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Radius</source>
        <translation>flou préservant les contours : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Schärfe</source>
        <translation>flou préservant les contours : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltendeWeichzeichnung Maskierung</source>
        <translation>flou préservant les contours : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Aura : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Radius</source>
        <translation>Aura : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM Aura Intensität</source>
        <translation>Aura : règle Intensité.</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>tooltip SM Aura Abdunkeln</source>
        <translation>Aura : règle Assombrir.</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou de teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Flou de teinte : adoucit l'image.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Radius</source>
        <translation>Flou de teinte : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Schärfe</source>
        <translation>Flou de teinte : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip SM FarbtonWeichzeichnung Farbton</source>
        <translation>Flou de teinte : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Flou par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Flou par canal : adoucit chaque canal de couleur selon sa part en préservant les contours.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Radius</source>
        <translation>Flou par canal : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Rotanteil</source>
        <translation>Flou par canal : règle Part de rouge.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Grünanteil</source>
        <translation>Flou par canal : règle Part de vert.</translation>
    </message>
    <message>
        <source>tooltip SM FarbkanalWeichzeichnung Blauanteil</source>
        <translation>Flou par canal : règle Part de bleu.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Mise au point : adoucit l'image.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Mise au point : règle Flou.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Mise au point : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Mise au point : Centre dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Distorsion : adoucit l'image.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Distorsion : règle Longueur.</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Distorsion : règle Lueur.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Distorsion : Centre dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Distorsion : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Lueur Kirlian : entoure les structures de l'image de traînées lumineuses.</translation>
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
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Lueur Kirlian : lisse les directions des traînées.</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Fumée : fait monter de la fumée des contours et des points lumineux de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Fumée : lisse les trajectoires et la fumée.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Fumée : densité au départ d'un panache.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Fumée : pousse la fumée vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>Fumée : force avec laquelle les structures de l'image guident la fumée.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Fumée : force et taille des tourbillons.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Variation</source>
        <translation>Fumée : choisit un autre motif de tourbillons.</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Fumée : couleur de la fumée.</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Feu : fait monter des flammes des contours et des points lumineux de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Feu : lisse les trajectoires des flammes.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Feu : force et luminosité des flammes.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Feu : part de la lueur par rapport aux flammes.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Feu : pousse les flammes vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>Feu : force avec laquelle les structures de l'image guident les flammes.</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Feu : couleur vers laquelle passent les flammes.</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammes</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Chaleur</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Lueur Kirlian : règle la longueur des traînées.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Leuchten</source>
        <translation>Lueur Kirlian : règle la luminosité des traînées.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Original</source>
        <translation>Lueur Kirlian : part de l'image sous les traînées.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Lueur Kirlian : traînées vers les voisins plus sombres ou plus clairs.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Lueur Kirlian : à quel point les traînées suivent les structures.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Lueur Kirlian : fait vaciller les traînées au hasard.</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Lueur Kirlian : couleur vers laquelle les traînées s'estompent.</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Flou Kirlian</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Flou Kirlian : étale l'image le long de ses structures.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Flou Kirlian : lisse les directions d'écoulement.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Flou Kirlian : règle la longueur des trajets.</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Flou Kirlian : à quel point les trajets suivent les structures ; au milieu l'image reste.</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquéfier</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Liquéfier : fait fondre l'image et la fait monter.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Liquéfier : lisse les directions d'écoulement.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Liquéfier : règle la longueur des trajets.</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Liquéfier : à quel point les trajets suivent les structures.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Bokeh : le flou d'un objectif dont les points clairs prennent la forme du diaphragme.</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Bokeh lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Bokeh lumineux : pose la lumière floue des formes du diaphragme sur l'image.</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Typ</source>
        <translation>Bokeh : forme du diaphragme.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Unschärfe</source>
        <translation>Bokeh : taille du flou.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Winkel</source>
        <translation>Bokeh : fait tourner le diaphragme.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Leuchten</source>
        <translation>Bokeh : intensité des points clairs.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Sättigung</source>
        <translation>Bokeh : saturation des couleurs du flou.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Präzision</source>
        <translation>Bokeh : précision du calcul.</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflet : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Intensität</source>
        <translation>Reflet : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Winkel</source>
        <translation>Reflet : règle Angle.</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Brechung</source>
        <translation>Reflet : règle Réfraction.</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>tooltip AR Spiegelung Horizont</source>
        <translation>Reflet : Horizon dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Cubes : reconstruit l'image en cubes isométriques, chacun de la couleur sous-jacente et ombré face par face.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Größe</source>
        <translation>Cubes : règle Taille.</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Cubes : règle Transparence.</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Cubes : règle Bordure.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Maskierung</source>
        <translation>Cubes : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Mosaïque photo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Mosaïque photo : reconstruit l'image en petites vignettes découpées dans l'image elle-même.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Feinheit</source>
        <translation>Mosaïque photo : règle Finesse.</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Découpes</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Ausschnitte</source>
        <translation>Mosaïque photo : règle Découpes.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Tonung</source>
        <translation>Mosaïque photo : règle Virage.</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Mosaïque photo à thème</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Mosaïque photo à thème : reconstruit l'image en petites images à thème de feuilles, de pierres ou de tissus.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Typ</source>
        <translation>Mosaïque photo à thème : règle Type.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Feinheit</source>
        <translation>Mosaïque photo à thème : règle Finesse.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Tonung</source>
        <translation>Mosaïque photo à thème : règle Virage.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Peinture à la cire : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Peinture à la cire : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Peinture à la cire : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Peinture à la cire : Position dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Dessin à la craie : dessine l'image à la craie sur un tableau coloré ; les contours marqués deviennent des traits de craie doux sur le grain du papier.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Typ</source>
        <translation>Dessin à la craie : grain du papier sous la craie.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Details</source>
        <translation>Dessin à la craie : combien de fines différences deviennent des traits ; plus haut dessine plus de détails.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Dessin à la craie : taille des traits et du grain du papier ; plus haut dessine plus fin.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bleichen</source>
        <translation>Dessin à la craie : des couleurs de l'image jusqu'à la craie blanche.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Blenden</source>
        <translation>Dessin à la craie : part de l'image dans le fond ; tout à gauche, la seule couleur du tableau.</translation>
    </message>
    <message>
        <source>tooltip CO ChalkPaint Color</source>
        <translation>Dessin à la craie : couleur du tableau.</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Coups de pinceau : repeint l'image en couches de touches de pinceau aux couleurs qu'elles recouvrent, avec un relief de la peinture.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Typ</source>
        <translation>Coups de pinceau : forme du pinceau.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbschichten</source>
        <translation>Coups de pinceau : nombre de couches de peinture ; plus de couches couvrent plus finement.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Größe</source>
        <translation>Coups de pinceau : taille des touches.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Deckkraft</source>
        <translation>Coups de pinceau : force avec laquelle chaque touche couvre la peinture en dessous.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufall</source>
        <translation>Coups de pinceau : choisit une autre disposition aléatoire des touches.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Coups de pinceau : force du relief de la peinture ; tout à gauche, aucun.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Position</source>
        <translation>Coups de pinceau : d'où vient la lumière sur le relief ; cliquer ou faire glisser.</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Hachures : couvre l'image de courts traits de crayon obliques aux couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Dichte</source>
        <translation>Hachures : nombre de traits.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Länge</source>
        <translation>Hachures : longueur des traits.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Richtung</source>
        <translation>Hachures : inclinaison des traits ; verticaux au milieu.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Intensity</source>
        <translation>Hachures : opacité des traits ; tout à gauche, l'image reste inchangée.</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Relief doux : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Radius</source>
        <translation>Relief doux : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Schärfe</source>
        <translation>Relief doux : règle Netteté.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Relief doux : règle Lissage.</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbtonung</source>
        <translation>Relief doux : règle Virage.</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtquelle</source>
        <translation>Relief doux : Source de lumière dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbton</source>
        <translation>Relief doux : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarisation : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Solarize Stärke</source>
        <translation>Solarisation : règle Force.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style bande dessinée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Style bande dessinée : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Radius</source>
        <translation>Style bande dessinée : règle Rayon.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip AR Comic Linienstärke</source>
        <translation>Style bande dessinée : règle Épaisseur du trait.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic Solarizing</source>
        <translation>Style bande dessinée : règle Solarisation.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>tooltip AR Comic Abstufungen</source>
        <translation>Style bande dessinée : règle Niveaux.</translation>
    </message>
    <message>
        <source>tooltip AR Comic Color</source>
        <translation>Style bande dessinée : choisir Couleur sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dessin au crayon : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Dessin au crayon : règle Épaisseur du trait.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Dessin au crayon : règle Dureté du trait.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Dessin au crayon : la courbe Masquage pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Bascule et décentrement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Bascule et décentrement : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Radius</source>
        <translation>Bascule et décentrement : règle Rayon.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Breite</source>
        <translation>Bascule et décentrement : règle Largeur.</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Farbe</source>
        <translation>Bascule et décentrement : règle Couleur.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite de netteté</translation>
    </message>
    <message>
        <source>tooltip AR TiltShift Schärfegrenze</source>
        <translation>Bascule et décentrement : la ligne Limite de netteté ; faire glisser l'une des extrémités.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Postérisation : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Postérisation : règle Niveaux.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l'eau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Sous l'eau : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur de l'eau</translation>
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
        <translation>Sous l'eau : règle Profondeur de l'eau.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Distorsion en vagues : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>fréquence horiz.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Frequenz</source>
        <translation>Distorsion en vagues : règle fréquence horizontale.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>fréquence vert.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Frequenz</source>
        <translation>Distorsion en vagues : règle fréquence verticale.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>amplitude horiz.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort horizontal Amplitude</source>
        <translation>Distorsion en vagues : règle amplitude horizontale.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>amplitude vert.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort vertikal Amplitude</source>
        <translation>Distorsion en vagues : règle amplitude verticale.</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Distorsion en vagues : règle Zoom.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflet des vagues</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Distorsion en vagues : la courbe Reflet des vagues pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Cadre : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Cadre : règle Arrondi.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Cadre : règle Largeur.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Cadre : choisir Couleur du bord sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Sin City : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity gradation</source>
        <translation>Sin City : la courbe Courbe de gradation pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip AR Sincity Farbton</source>
        <translation>Sin City : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inversé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Sin City inversé : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv gradation</source>
        <translation>Sin City inversé : la courbe Courbe de gradation pondère l'effet selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip AR SincityInv Farbton</source>
        <translation>Sin City inversé : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Reflet d'objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Reflet d'objectif : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Intensität</source>
        <translation>Reflet d'objectif : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Größe</source>
        <translation>Reflet d'objectif : règle Taille.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>oblong</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Form</source>
        <translation>Reflet d'objectif : règle Forme.</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Strahlen</source>
        <translation>Reflet d'objectif : règle Rayons.</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Stärke</source>
        <translation>Reflet d'objectif : règle Force.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Lichtquelle</source>
        <translation>Reflet d'objectif : Source de lumière dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip AR Linsenreflexion Farbton</source>
        <translation>Reflet d'objectif : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Halo lumineux : transforme l'image dans un style artistique.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Intensität</source>
        <translation>Halo lumineux : règle Intensité.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Größe</source>
        <translation>Halo lumineux : règle Taille.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Form</source>
        <translation>Halo lumineux : règle Forme.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Strahlen</source>
        <translation>Halo lumineux : règle Rayons.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Stärke</source>
        <translation>Halo lumineux : règle Force.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Lichtquelle</source>
        <translation>Halo lumineux : Source de lumière dans l'image ; cliquer ou glisser.</translation>
    </message>
    <message>
        <source>tooltip AR Lichtschein Farbton</source>
        <translation>Halo lumineux : choisir Teinte sur le cercle chromatique ou à la pipette.</translation>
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
        <translation>aucune</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Richtung</source>
        <translation>Miroir gauche-droite : règle Direction.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelunglinks-rechts Position</source>
        <translation>Miroir gauche-droite : règle Position.</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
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
        <translation>Kaléidoscope : règle Coins.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Kaléidoscope : règle Torsion.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Kaléidoscope : règle Zoom.</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Kaléidoscope : règle Contraste.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Kaléidoscope : règle Centre.</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Aimant : règle Force.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Aimant : règle Taille.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Aimant : règle Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Aimant : règle Centre.</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Größe</source>
        <translation>Tourbillon : règle Taille.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Twist</source>
        <translation>Tourbillon : règle Torsion.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zoom</source>
        <translation>Tourbillon : règle Zoom.</translation>
    </message>
    <message>
        <source>tooltip GE Verwirbeln Zentrum</source>
        <translation>Tourbillon : règle Centre.</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Richtung</source>
        <translation>Miroir haut-bas : règle Direction.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegelungoben-unten Position</source>
        <translation>Miroir haut-bas : règle Position.</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Vitre</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Struktur</source>
        <translation>Vitre : règle Structure.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Brechung</source>
        <translation>Vitre : règle Réfraction.</translation>
    </message>
    <message>
        <source>tooltip GE Glasscheibe Lichtquelle</source>
        <translation>Vitre : règle Source lumineuse.</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Polygonisation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Polygonisation : découpe l'image en triangles ou quadrilatères unis dont les sommets suivent les contours marqués.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Polygonisation : portée de la recherche des contours.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Polygonisation : nombre de facettes sur le grand côté, de grossier à fin.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Polygonisation : force du relief de cire sur les facettes ; tout à gauche, aucun.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Polygonisation : 3 pour des triangles, 4 pour des quadrilatères.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Polygonisation : opacité du contour de chaque facette.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Polygonisation : part de la structure de luminosité de l'image rendue aux facettes.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Polygonisation : fusionne les facettes de couleur voisine ; plus haut, plus de fusions.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Polygonisation : couleur du contour.</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Peinture au pinceau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Peinture au pinceau : peint l'image par taches qui s'étendent depuis le centre sur les couleurs voisines.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Pinsel</source>
        <translation>Peinture au pinceau : longueur des touches.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Schärfe</source>
        <translation>Peinture au pinceau : écart de couleur admis depuis le départ de la tache ; tout à gauche, la même couleur seulement.</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Peinture baroque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Peinture baroque : peint l'image par taches qui suivent les zones sombres et lui donne un relief de cire.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Relief</source>
        <translation>Peinture baroque : largeur du relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Pinsel</source>
        <translation>Peinture baroque : longueur des touches.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Schärfe</source>
        <translation>Peinture baroque : saut de luminosité admis d'un pixel à l'autre ; tout à gauche, chaque pixel reste seul.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtquelle</source>
        <translation>Peinture baroque : direction de la lumière sur le relief ; cliquer ou faire glisser.</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Peinture abstraite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Peinture abstraite : étire les couleurs vers les points les plus clairs et les plus colorés alentour.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Peinture abstraite : longueur des traits.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Peinture abstraite : part de sa propre couleur que garde chaque pixel ; tout à gauche, il prend celle du voisin.</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Dessin de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Dessin de lumière : trace les contours de l'image dans leurs couleurs en lignes lumineuses.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Intensität</source>
        <translation>Dessin de lumière : intensité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kontrast</source>
        <translation>Dessin de lumière : seuls les contours plus marqués que ce seuil brillent.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Sättigung</source>
        <translation>Dessin de lumière : saturation de la lumière, du gris au vif.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Glätten</source>
        <translation>Dessin de lumière : nombre de passes qui donnent un halo aux lignes.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Blenden</source>
        <translation>Dessin de lumière : part de l'image sous la lumière ; tout à gauche, la lumière seule sur du noir.</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les centiles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Ajuster les centiles : étale les tons selon les parts des ombres, des tons moyens et des hautes lumières de l'image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Schatten</source>
        <translation>Ajuster les centiles : règle Ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Mitteltöne</source>
        <translation>Ajuster les centiles : règle Tons moyens.</translation>
    </message>
    <message>
        <source>tooltip LI PercentileJustieren Lichter</source>
        <translation>Ajuster les centiles : règle Hautes lumières.</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Psychédélique : fait tourner les teintes selon la luminosité de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Psychédélique : règle Teinte.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Psychédélique : règle Saturation.</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Écart des couleurs</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbabstand</source>
        <translation>Psychédélique : règle Écart des couleurs.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Maskierung</source>
        <translation>Psychédélique : règle Masquage.</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Exposer les teintes : éclaircit ou assombrit chacune des six familles de teintes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Rot</source>
        <translation>Exposer les teintes : règle Rouge.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Gelb</source>
        <translation>Exposer les teintes : règle Jaune.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Grün</source>
        <translation>Exposer les teintes : règle Vert.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Cyan</source>
        <translation>Exposer les teintes : règle Cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Blau</source>
        <translation>Exposer les teintes : règle Bleu.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtönebelichten Violett</source>
        <translation>Exposer les teintes : règle Violet.</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Couleurs C64 : recompose l'image par blocs d'une palette fixe de 16 couleurs.</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Couleurs C64 : règle Trame.</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Sigmoïde par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Sigmoïde par canal : fait passer chaque canal par sa propre courbe en S.</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Rotwert</source>
        <translation>Sigmoïde par canal : règle Valeur du rouge.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Grünwert</source>
        <translation>Sigmoïde par canal : règle Valeur du vert.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Blauwert</source>
        <translation>Sigmoïde par canal : règle Valeur du bleu.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Rot</source>
        <translation>Sigmoïde par canal : règle l'étalement du rouge.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Grün</source>
        <translation>Sigmoïde par canal : règle l'étalement du vert.</translation>
    </message>
    <message>
        <source>tooltip CO FarbkanalSigmoid Spreizung Blau</source>
        <translation>Sigmoïde par canal : règle l'étalement du bleu.</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>image</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>inversé</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>arrondi</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Débruitage : règle Itérations.</translation>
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
        <translation>Voitures/feu</translation>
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
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activer jusqu&apos;ici</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activer celui-ci seulement</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>en haut de la liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>en bas de la liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>retirer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout retirer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Farbtreue</source>
        <translation>Couleurs fidèles</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>tooltip Galerie erstellen</source>
        <translation>Créer une galerie HTML des préréglages</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combiner deux préréglages en un nouveau</translation>
    </message>
    <message>
        <source>Preset Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Preset Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Tooltip Preset Import</source>
        <translation>Importer des fichiers de préréglages</translation>
    </message>
    <message>
        <source>Tooltip Preset Export</source>
        <translation>Exporter le préréglage sélectionné</translation>
    </message>
    <message>
        <source>Tooltip Shop</source>
        <translation>Plus de préréglages dans la boutique</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher les préréglages par nom et par filtre</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Afficher uniquement les préréglages avec ce filtre</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Texte de recherche personnel</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Tous les filtres</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l'aperçu pour appliquer le préréglage</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller le programme...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Chaque vignette montre un préréglage appliqué à votre image. Cliquez sur un aperçu pour l'appliquer ; les catégories ci-dessus n'affichent que les préréglages correspondants.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetCombiner</source>
        <translation>Les boutons d'une vignette marquent les favoris et copient, enregistrent, renomment, suppriment et étiquettent vos propres préréglages.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget PresetImportExport</source>
        <translation>L'import et l'export échangent des fichiers de préréglages avec d'autres.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Le fichier « %1 » n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des add-ons :</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import de préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelöscht werden.</source>
        <translation>Le fichier « %1 » n'a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Créer la galerie à la taille de l'aperçu ?</translation>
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
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier d'enregistrement</translation>
    </message>
    <message>
        <source>HDR Ergebnis</source>
        <translation>Résultat HDR</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Arrêter le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter la création de la galerie ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Définir un filtre de recherche</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Saisissez un filtre de recherche pour ce préréglage.</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung &quot;%1&quot; konnte nicht in die Datei &quot;%2&quot; geschrieben werden.</source>
        <translation>Le préréglage « %1 » n'a pas pu être écrit dans le fichier « %2 ».</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage A : ses filtres s'appliquent d'abord</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage B : ses filtres s'appliquent après ceux de A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Aperçu du préréglage A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Aperçu du préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu de la combinaison de A et B</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Créer le préréglage combiné</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br&gt;Choisissez deux préréglages A et B. Le nouveau préréglage applique d'abord tous les filtres de A, puis tous ceux de B ; l'aperçu ci-dessous montre le résultat sur l'image actuelle. &lt;i&gt;Combiner&lt;/i&gt; demande un nom et l'enregistre comme préréglage personnel.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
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
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden.</source>
        <translation>Le fichier « %1 » n'a pas pu être écrit.</translation>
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
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>Farbkonstanz</source>
        <translation>Constance des couleurs</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Weiche Lichter</source>
        <translation>Lumières douces</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Traumfarben</source>
        <translation>Couleurs de rêve</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Abendglut</source>
        <translation>Lueur du soir</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Cross-Entwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Farbtreu</source>
        <translation>Couleurs fidèles</translation>
    </message>
    <message>
        <source>Farbtreu Kontrast</source>
        <translation>Couleurs fidèles contrastées</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Façade</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Clair et lumineux</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Intensiv</source>
        <translation>Intense</translation>
    </message>
    <message>
        <source>Rotfilter</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Vert profond</translation>
    </message>
    <message>
        <source>Silbergrau</source>
        <translation>Gris argent</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréel</translation>
    </message>
    <message>
        <source>Traumlicht</source>
        <translation>Lumière de rêve</translation>
    </message>
    <message>
        <source>Weite Sicht</source>
        <translation>Vue dégagée</translation>
    </message>
    <message>
        <source>Surreale Tiefe</source>
        <translation>Profondeur surréelle</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>retinex</source>
        <translation>Couleurs fidèles</translation>
    </message>
    <message>
        <source>glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>dramatisch kontrast details</source>
        <translation>dramatique contraste détails</translation>
    </message>
    <message>
        <source>farbe retinex ausgleich</source>
        <translation>couleur retinex équilibre</translation>
    </message>
    <message>
        <source>natürlich ausgewogen mittelwert</source>
        <translation>naturel équilibré moyenne</translation>
    </message>
    <message>
        <source>weich sanft sigmoid</source>
        <translation>doux léger sigmoïde</translation>
    </message>
    <message>
        <source>schwarzweiss grau kontrast</source>
        <translation>noir et blanc gris contraste</translation>
    </message>
    <message>
        <source>landschaft farbe himmel</source>
        <translation>paysage couleur ciel</translation>
    </message>
    <message>
        <source>architektur details kanten</source>
        <translation>architecture détails arêtes</translation>
    </message>
    <message>
        <source>surreal farbe fantasie getönt</source>
        <translation>surréaliste couleur fantaisie teinté</translation>
    </message>
    <message>
        <source>leuchten glanz weich</source>
        <translation>lueur éclat doux</translation>
    </message>
    <message>
        <source>architektur fassade struktur</source>
        <translation>architecture façade structure</translation>
    </message>
    <message>
        <source>architektur innenraum hell</source>
        <translation>architecture intérieur clair</translation>
    </message>
    <message>
        <source>farbe treu kontrast</source>
        <translation>couleur fidèle contraste</translation>
    </message>
    <message>
        <source>farbe treu original</source>
        <translation>couleur fidèle originale</translation>
    </message>
    <message>
        <source>künstlerisch bleach entsättigt</source>
        <translation>artistique blanchiment désaturé</translation>
    </message>
    <message>
        <source>künstlerisch film farbe getönt</source>
        <translation>artistique film couleur teinté</translation>
    </message>
    <message>
        <source>landschaft dunst fernsicht</source>
        <translation>paysage brume lointain</translation>
    </message>
    <message>
        <source>landschaft grün wald himmel</source>
        <translation>paysage vert forêt ciel</translation>
    </message>
    <message>
        <source>landschaft natur farbe</source>
        <translation>paysage nature couleur</translation>
    </message>
    <message>
        <source>leuchten glanz licht</source>
        <translation>lueur éclat lumière</translation>
    </message>
    <message>
        <source>leuchten orton traum</source>
        <translation>lueur orton rêve</translation>
    </message>
    <message>
        <source>leuchten warm abend getönt</source>
        <translation>lueur chaud soir teinté</translation>
    </message>
    <message>
        <source>natürlich hell luftig</source>
        <translation>naturel clair aérien</translation>
    </message>
    <message>
        <source>schwarzweiss rotfilter himmel</source>
        <translation>noir et blanc filtre rouge ciel</translation>
    </message>
    <message>
        <source>schwarzweiss weich hell</source>
        <translation>noir et blanc doux clair</translation>
    </message>
    <message>
        <source>surreal details kontrast</source>
        <translation>surréel détails contraste</translation>
    </message>
    <message>
        <source>surreal intensiv farbe</source>
        <translation>surréel intense couleur</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu avec l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Plus de couleur</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Moins de couleur</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Couleur d&apos;origine</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>mask_composite_1</source>
        <translation>Image de calque 1</translation>
    </message>
    <message>
        <source>mask_composite_2</source>
        <translation>Image de calque 2</translation>
    </message>
    <message>
        <source>mask_composite_3</source>
        <translation>Image de calque 3</translation>
    </message>
    <message>
        <source>mask_composite_4</source>
        <translation>Image de calque 4</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Image de calque %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l'image</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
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
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques des effets standard : luminosité, couleur, détails, contraste, netteté, original</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques qui fondent une image de calque dans l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques qui posent une texture sur l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisir le masque ; un point vert signale un masque activé</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Activer ou désactiver l'effet du masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Force de l'effet du masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprimer le masque avec tous ses réglages</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduire légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduire fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandir légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandir fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Adoucir légèrement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Adoucir fortement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copier le masque dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Coller le masque du presse-papiers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistrer le masque comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charger le masque depuis un fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Charger l'image de calque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l'image de calque en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Conserver les proportions de l'image de calque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l'image de calque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Taille de l'image de calque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Décaler l'image de calque horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Décaler l'image de calque verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l'image de calque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Choisir la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Brillance de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Dans quelle mesure la structure de l'image transparaît</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distorsion horizontale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distorsion verticale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Couleurs de l'image ou de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Curseurs de la page à leurs valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Arrêter le banc d&apos;essai et fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Banc d&apos;essai</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement &amp; enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Belichtungsreihen eingeladen</source>
        <translation>Séries d&apos;expositions chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images résultats enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>In Belichtungsreihen geladene Bilddateien</source>
        <translation>Fichiers image chargés dans des séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe</source>
        <translation>Nombre moyen de fichiers image par série d&apos;expositions</translation>
    </message>
    <message>
        <source>Höchste Anzahl von Bilddateien in einer Belichtungsreihe</source>
        <translation>Nombre maximal de fichiers image dans une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grand fichier image chargé (en mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Fichiers image transmis à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Fichiers image importés depuis le plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images individuelles chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Belichtungsreihen per Drag &amp; Drop geladen</source>
        <translation>Séries d&apos;expositions chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement &amp; préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (en secondes)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d&apos;animation en temps réel</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen importiert</source>
        <translation>Préréglages importés</translation>
    </message>
    <message>
        <source>Voreinstellungen exportiert</source>
        <translation>Préréglages exportés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Preset-Combiner</source>
        <translation>Combinateur de préréglages</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur d&apos;images ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>HDR-Painter aktiviert</source>
        <translation>Pinceau HDR activé</translation>
    </message>
    <message>
        <source>Panoramaviewer geöffnet</source>
        <translation>Visionneuse panoramique ouverte</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Retouche des rayures &amp; défauts du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Ajustements locaux ouverts</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Hochkontrast&apos;</source>
        <translation>Dynamique HDR automatique « Contraste élevé »</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Optimal&apos;</source>
        <translation>Dynamique HDR automatique « Optimal »</translation>
    </message>
    <message>
        <source>HDR Dynamik Automatik &apos;Komprimiert&apos;</source>
        <translation>Dynamique HDR automatique « Compressé »</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Options ouvertes</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Page d&apos;accueil visitée</translation>
    </message>
    <message>
        <source>Updatepage aufgerufen</source>
        <translation>Page de mise à jour visitée</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre À propos affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Disposition des fenêtres réinitialisée</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d&apos;entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d&apos;expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d&apos;expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d&apos;expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d&apos;expositions pivotée à droite</translation>
    </message>
    <message>
        <source>Verschiebungen nachträglich ausgerichtet</source>
        <translation>Décalages alignés après coup</translation>
    </message>
    <message>
        <source>Rotation nachträglich ausgerichtet</source>
        <translation>Rotation alignée après coup</translation>
    </message>
    <message>
        <source>Zoom nachträglich ausgerichtet</source>
        <translation>Zoom aligné après coup</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage du programme</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tous les raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir la liste dans le navigateur web, pour l&apos;imprimer ou la garder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la liste des raccourcis</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vue de l&apos;image</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Navigateur d&apos;historique</translation>
    </message>
    <message>
        <source>Category [PaintToolBar]</source>
        <translation>Pinceau HDR</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Ajustements locaux</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Rayures &amp; défauts du capteur</translation>
    </message>
    <message>
        <source>Category [GeometryPainter]</source>
        <translation>Zones de forme</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Pg préc</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Pg suiv</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image finale dans un autre programme</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Revenir au point de restauration</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>[Menu]editExposureLatitudeAct</source>
        <translation>Modifier la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]editWeightMapsAct</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots (HDR + mappage des tons)</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web de Brelvio</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos de Brelvio</translation>
    </message>
    <message>
        <source>[Menu]showInfoAct</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Bloquer la loupe</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorRedAct</source>
        <translation>Couleur rouge</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorGreenAct</source>
        <translation>Couleur verte</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintColorBlueAct</source>
        <translation>Couleur bleue</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintBrushAct</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintStampAct</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSoftenAct</source>
        <translation>Adoucir</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFlatAct</source>
        <translation>Aplanir</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintEraseAct</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMinusAct</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizePlusAct</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallAct</source>
        <translation>Taille de pinceau petite</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeSmallMediumAct</source>
        <translation>Taille de pinceau petite à moyenne</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumAct</source>
        <translation>Taille de pinceau moyenne</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeMediumLargeAct</source>
        <translation>Taille de pinceau moyenne à grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintSizeLargeAct</source>
        <translation>Taille de pinceau grande</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullDeGhostAct</source>
        <translation>Tout dé-fantômer</translation>
    </message>
    <message>
        <source>[PaintToolBar]paintFullEraseAct</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre jusqu&apos;à la limite</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Retirer jusqu&apos;à la limite</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Choisir une zone</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau plein</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau sensible aux contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d&apos;opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Moins de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Plus de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Moins de douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Plus de douceur</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Masque oui/non</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Tampons oui/non</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau tampon</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[GeometryPainter]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectPrevious</source>
        <translation>Sélectionner le précédent</translation>
    </message>
    <message>
        <source>[GeometryPainter]selectNext</source>
        <translation>Sélectionner le suivant</translation>
    </message>
    <message>
        <source>[GeometryPainter]deleteSelected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayNone</source>
        <translation>N&apos;en afficher aucune</translation>
    </message>
    <message>
        <source>[GeometryPainter]displaySelected</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <source>[GeometryPainter]displayAll</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Vers le bas</translation>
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
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type de scène que montre la série</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Photo de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Intérieurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanique</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Plans d&apos;eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille des images au chargement</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Part de la surface de l&apos;image en pour cent</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre de redimensionnement</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline d&apos;ordre 1</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>cubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-Spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>filtre sinc</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertir les images chargées dans un espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique des images chargées</translation>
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
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Équilibrer les images chargées sur une température de couleur</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la prise de vue</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins (1000 à 16500)</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de la matinée/de l&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel au nord</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Réglages des fichiers RAW</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>optimiser automatiquement</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Fixer un point noir et blanc pondéré sur les images RAW</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Tourner les images selon leur orientation EXIF</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduire le bruit des images chargées</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>qualité normale</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>qualité élevée</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>qualité ultra</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Débruitage rapide</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Débruitage approfondi de la luminance</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Débruitage le plus fort de la luminance</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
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
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensité du débruitage</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>L&apos;intensité suit la luminosité : les images plus sombres sont davantage débruitées</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprimer les pixels défectueux isolés</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiser l&apos;exposition de la série après le chargement</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Ajuster les valeurs d&apos;exposition de la série</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprimer les dominantes dans les zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupérer les détails des zones claires</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>utiliser les données du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Utiliser les données brutes du capteur du fichier RAW</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligner les images de la série entre elles</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de qualité normale</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement le plus précis</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Couper les bords vides après l&apos;alignement</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Courbe de pondération qui réduit les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>racine carrée</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>racine cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>courbe en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>courbe en S, racine carrée</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>courbe en S, racine cubique</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Compenser les décalages entre les prises</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Compenser la rotation et le zoom de l&apos;appareil entre les prises</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Compenser les mouvements, cisaillements et rotations locaux</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Compenser les plus petits écarts</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de recherche de l&apos;alignement</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Rechercher l&apos;alignement avec un algorithme génétique</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Détecter et supprimer les sujets en mouvement lors de la fusion</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>détection locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecter les fantômes par zones</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type de scène pour la détection locale</translation>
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
        <translation>Voitures/feu</translation>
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
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Poids de la correction des fantômes dans la pondération</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté de la délimitation des zones en mouvement</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les bords gauche et droit de l&apos;image se rejoignent</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir tous les réglages par défaut</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Afficher cette fenêtre avant chaque chargement d&apos;une série</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Charger avec ces réglages</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;&lt;p&gt;Choisissez ici comment une série est chargée : espace colorimétrique, balance des blancs, options RAW, débruitage, optimisation de l&apos;exposition, alignement et correction des fantômes. Les réglages restent jusqu&apos;à leur prochaine modification, même après un redémarrage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;p&gt;La flèche verte lance le chargement ; toute autre façon de fermer la fenêtre l&apos;annule. Si « toujours afficher cette fenêtre » est désactivé, les derniers réglages s&apos;appliquent sans question.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Die Einstellungen der RAW-Entwicklung konnten nicht gespeichert werden.</source>
        <translation>Les réglages du développement RAW n&apos;ont pas pu être enregistrés.</translation>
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
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N&apos;afficher que les appareils d&apos;un fabricant</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvrir la liste des appareils dans le navigateur web, pour l&apos;imprimer ou la garder</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la liste des appareils</translation>
    </message>
    <message>
        <source>Die Liste konnte nicht geschrieben werden:</source>
        <translation>La liste n&apos;a pas pu être écrite :</translation>
    </message>
    <message>
        <source>Der Webbrowser konnte nicht gestartet werden:</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé :</translation>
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
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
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
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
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
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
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
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>éclatant</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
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
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d'objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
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
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume et brouillard</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la balance des blancs : plus froide à gauche, plus chaude à droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualité de la réduction du bruit : les niveaux élevés sont plus soigneux et plus lents</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grands nuages de couleur des zones sombres et uniformes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Supprime les bandes du capteur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse le bruit fin restant dans les zones calmes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Remplace les pixels isolés trop clairs par leur entourage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Intensité de l'accentuation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Balance des couleurs de toute l'image entre cyan et rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Balance des couleurs de toute l'image entre magenta et vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Balance des couleurs de toute l'image entre jaune et bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Luminosité des zones claires</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Balance des couleurs des zones claires entre cyan et rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Balance des couleurs des zones claires entre magenta et vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Balance des couleurs des zones claires entre jaune et bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Luminosité des zones sombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Balance des couleurs des zones sombres entre cyan et rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Balance des couleurs des zones sombres entre magenta et vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Balance des couleurs des zones sombres entre jaune et bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Donne plus d'éclat à l'image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Luminosité de toute l'image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit les zones sombres ou assombrit les zones claires sans écrêter les extrêmes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Contraste de toute l'image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Luminosité des ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Luminosité des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>La valeur tonale qui devient noire</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>La valeur tonale qui devient blanche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Contraste des grandes structures : plus doux à gauche, plus net à droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Part de la clarté dans les ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Part de la clarté dans les tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Part de la clarté dans les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Contraste des structures fines</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Part des microdétails dans les ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Part des microdétails dans les tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Part des microdétails dans les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrige les franges colorées du canal vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrige les franges colorées du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrige les franges colorées du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Intensité de la correction de l'aberration chromatique sur les bords</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce davantage les couleurs faibles que les couleurs vives</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation de toutes les couleurs</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Intensité des teintes rouges</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Intensité des teintes orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Intensité des teintes jaunes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Intensité des teintes vertes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Intensité des teintes bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Intensité des teintes bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Intensité des teintes violettes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Intensité des teintes magenta</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Éclaircit ou assombrit les bords de l'image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l'objectif</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l'image en minutes d'arc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Incline l'image vers l'avant ou l'arrière (lignes fuyantes)</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Pivote l'image vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l'image</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Correction trapézoïdale entre les bords gauche et droit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Correction trapézoïdale entre les bords haut et bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire l'image entre les bords gauche et droit</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire l'image entre les bords haut et bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie les proportions : plus étroit ou plus large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l'image vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l'image vers le haut ou le bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime la brume et le brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Récupère les détails des hautes lumières brûlées</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Donne à l'image un ton sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute du grain argentique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Filtre dégradé depuis le bord haut : plus sombre ou plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Filtre dégradé depuis le bord bas : plus sombre ou plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Filtre dégradé depuis le bord gauche : plus sombre ou plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Filtre dégradé depuis le bord droit : plus sombre ou plus clair</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part du canal dans la couleur de référence de la balance des blancs (0 à 255)</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste automatiquement l'image corrigée géométriquement dans le cadre</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite les images comme des panoramas à 360 degrés dont les bords se rejoignent</translation>
    </message>
</context>
<context>
    <name>CRawModuleValueContainer</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Réduction du bruit / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>CSePa_BufferContainer</name>
    <message>
        <source>Selektives Malen</source>
        <translation>Peinture sélective</translation>
    </message>
    <message>
        <source>Die Masken gehören zu einem Bild von %1 x %2 Pixeln; dieses Bild hat %3 x %4 Pixel und ein anderes Seitenverhältnis. Masken und Ebenenbilder verwerfen?</source>
        <translation>Les masques appartiennent à une image de %1 x %2 pixels ; cette image a %3 x %4 pixels et d&apos;autres proportions. Abandonner les masques et les images de calque ?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CGrey16ImageFile</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire pour enregistrer.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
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
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>HDR Compare Window Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>HDR Compare Window Exposure Series</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Séparation verticale : une image à gauche, l&apos;autre à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Séparation horizontale : une image en haut, l&apos;autre en bas</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Séparation diagonale du coin supérieur droit au coin inférieur gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Séparation diagonale du coin supérieur gauche au coin inférieur droit</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échanger les deux images</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marquer les plages de luminosité (activer/désactiver)</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Marquage : autour des deux seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faire glisser le seuil bas et le seuil haut ; un double-clic réinitialise une poignée</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre le masque : ajoute au masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre jusqu&apos;aux bords : ajoute sans déborder les bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gommer le masque : retire du masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gommer jusqu&apos;aux bords : retire sans déborder les bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Lisser le masque : adoucit les transitions sous le pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Choisir un masque dans l&apos;image : cliquer sur une couleur ou une luminosité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir le masque : remplit tout le masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Pinceau par croissance de région : suit les zones contiguës</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinceau à rayons : s&apos;arrête aux bords dans chaque direction depuis son centre</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Choisir par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Choisir par luminosité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Tolérance du choix : écart admis de couleur ou de luminosité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Détection des bords : fermeté avec laquelle le pinceau s&apos;arrête aux bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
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
        <translation>Afficher l&apos;image à sa taille réelle (1:1)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Agrandissement : à gauche l&apos;image entière, à droite l&apos;agrandissement maximal</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Opacité avec laquelle le masque choisi est affiché sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur dans laquelle le masque choisi est affiché</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer la fenêtre et conserver les masques</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen konnten nicht gespeichert werden</source>
        <translation>Les retouches locales n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>Die lokalen Anpassungen stammen aus einer anderen Programmversion und wurden nicht geladen</source>
        <translation>Les retouches locales proviennent d&apos;une autre version du programme et n&apos;ont pas été chargées</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Undo-Eintrag</source>
        <translation>point de restauration</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>points de restauration</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point de restauration</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point de restauration ?</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Undo-Punkt konnte nicht gelöscht werden: Der Ordner %1 oder ein neuerer Undo-Ordner lässt sich nicht entfernen oder umbenennen. Alle Undo-Punkte bleiben unverändert.</source>
        <translation>Le point de restauration n&apos;a pas pu être supprimé : le dossier %1 ou un dossier de point de restauration plus récent ne peut être ni supprimé ni renommé. Tous les points de restauration restent inchangés.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Revenir à ce point de restauration</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point de restauration</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>SRCompare Window</source>
        <translation>Comparaison de l&apos;agrandissement</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : l&apos;image agrandie à gauche, l&apos;originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : l&apos;originale à gauche, l&apos;image agrandie à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : l&apos;image agrandie à gauche, l&apos;originale à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : l&apos;originale à gauche, l&apos;image agrandie à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Quality Mode</source>
        <translation>Interpoler l&apos;originale en douceur au lieu de répéter ses pixels</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Afficher la vue d&apos;ensemble avec la partie visible</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Gezoomtes Bild</source>
        <translation>Image agrandie</translation>
    </message>
    <message>
        <source>Originales Bild</source>
        <translation>Image originale</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Verwerfen</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Discard</source>
        <translation>Rejeter l&apos;agrandissement et fermer la fenêtre</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Save</source>
        <translation>Garder l&apos;agrandissement et fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fond enchaîné entre les expositions voisines ; désactivé, seule l'exposition la plus proche est affichée.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Intensité avec laquelle les pondérations des expositions assombrissent l'image : les zones sombres comptent peu dans la fusion.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lit les expositions en aller-retour.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lit les expositions en avant et recommence à la fin.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lit les expositions en arrière et recommence depuis la fin.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Démarre ou met en pause la lecture.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablit le mode, la vitesse et l'affichage par défaut.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Ferme le lecteur de séquence.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Remettre la direction, la rotation et le zoom au départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser la direction verticale de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser la direction horizontale de la souris</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>La vue parcourt le panorama toute seule</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l'interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>design clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>design arrondi</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Choisir la teinte de l'interface : cliquer ou glisser</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur choisie</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Proposer des teintes plus claires</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Boutons et cadres aux coins arrondis</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Appliquer la couleur et le design</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fermer la fenêtre sans rien changer</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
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
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Navigateur de séries</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier à parcourir</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Groupes :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séries</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images seules</translation>
    </message>
    <message>
        <source>%1-Bilder Gruppierung</source>
        <translation>Groupes de %1 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Lire aussi les images des sous-dossiers</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier des résultats</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format des résultats</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Renommer et déplacer les fichiers de chaque série au lieu de les traiter</translation>
    </message>
    <message>
        <source>Namensmaske:</source>
        <translation>Masque :</translation>
    </message>
    <message>
        <source>tooltip Namensmaske LineEdit</source>
        <translation>Modèle des nouveaux noms de fichiers</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Reset Button</source>
        <translation>Vider le masque</translation>
    </message>
    <message>
        <source>Tooltip RenameMask Default Button</source>
        <translation>Utiliser le masque par défaut</translation>
    </message>
    <message>
        <source>Originaldateien löschen</source>
        <translation>Supprimer les originaux</translation>
    </message>
    <message>
        <source>tooltip Originaldateien löschen</source>
        <translation>Supprimer les fichiers d&apos;origine après le tri</translation>
    </message>
    <message>
        <source>Unterverzeichnis pro Sequenz anlegen</source>
        <translation>Un sous-dossier par série</translation>
    </message>
    <message>
        <source>tooltip Unterverzeichnis anlegen</source>
        <translation>Placer chaque série dans son propre sous-dossier</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne lire que les images de ce type</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil</translation>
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
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Ne lire que les fichiers dont le nom contient ce texte (touche Entrée)</translation>
    </message>
    <message>
        <source>Tooltip Textfilter zurücksetzen</source>
        <translation>Vider le filtre de texte</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Vorbereitung:</source>
        <translation>Préparation :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten</source>
        <translation>Régler les options de chargement des séries (alignement, fantômes, RAW)</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Fusion :</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Fusion de toutes les séries</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Rendu :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage appliqué à toutes les séries</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Les bords gauche et droit se prolongent l&apos;un dans l&apos;autre</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Activer les cinq optimisations pour chaque série</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries trouvées ; seules les séries cochées sont traitées</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Choisir toutes les séries</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Ne traiter aucune série</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les seules</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une seule image</translation>
    </message>
    <message>
        <source>Button selektierte einladen</source>
        <translation>Charger les images choisies</translation>
    </message>
    <message>
        <source>Selektierte Bilder einladen</source>
        <translation>Charger les images cliquées en une série</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser les réglages de la fenêtre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer sans traiter</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter et enregistrer chaque série cochée</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Choisissez des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;br&gt;Choisissez un dossier source : ses images sont regroupées en séries. Choisissez le dossier cible, le format et les préréglages de fusion et de rendu ; &lt;i&gt;Démarrer&lt;/i&gt; traite et enregistre chaque série cochée. Un clic droit sur une série en modifie le regroupement.&lt;br&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;b&gt;Navigateur de séries&lt;/b&gt;&lt;br&gt;Choisissez un dossier : ses images sont présentées en séries. Un double clic sur l&apos;aperçu d&apos;une série l&apos;ouvre comme projet ; les images cliquées se chargent avec &lt;i&gt;Charger les images choisies&lt;/i&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement :</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers sur le disque est activé : les séries sont copiées sous de nouveaux noms au lieu d&apos;être traitées.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche des images dans le dossier source.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Regroupement des images en séries...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Création des aperçus des séries trouvées...</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucune image.</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries ou lancez le traitement</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche des images terminée</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>Lancement...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation après la série en cours</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>traitées</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Stapelverarbeitung beendet: %1 gespeichert, %2 fehlgeschlagen</source>
        <translation>Traitement par lots terminé : %1 séries enregistrées, %2 échecs</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Datei konnte nicht gespeichert werden.</source>
        <translation>Le fichier n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Dateisortierung beendet: %1 Dateien kopiert, %2 fehlgeschlagen</source>
        <translation>Tri des fichiers terminé : %1 fichiers copiés, %2 échecs</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine oder mehrere Dateien aus.</source>
        <translation>Choisissez une ou plusieurs images.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Série trouvée : traitée si elle est cochée ; clic droit pour le regroupement</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Série trouvée : double-cliquez l&apos;aperçu pour l&apos;ouvrir, cliquez une image pour la choisir</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Décocher la série</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Fusion HDR</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série n&apos;a pas pu être chargée.</translation>
    </message>
</context>
<context>
    <name>CBatchResort</name>
    <message>
        <source>Zielordner fehlt oder kann nicht angelegt werden, nicht kopiert: %1 -&gt; %2</source>
        <translation>Dossier cible absent ou impossible à créer, non copié : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Zieldatei existiert bereits, nicht kopiert: %1 -&gt; %2</source>
        <translation>Le fichier cible existe déjà, non copié : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Datei konnte nicht kopiert werden: %1 -&gt; %2</source>
        <translation>Le fichier n&apos;a pas pu être copié : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie unvollständig und entfernt: %1 -&gt; %2</source>
        <translation>Copie incomplète, supprimée : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Kopie konnte nicht umbenannt werden und wurde entfernt: %1 -&gt; %2</source>
        <translation>La copie n&apos;a pas pu être renommée et a été supprimée : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>Originaldatei konnte nicht gelöscht werden: %1</source>
        <translation>Le fichier d&apos;origine n&apos;a pas pu être supprimé : %1</translation>
    </message>
</context>
</TS>
