<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
        <translation>Série d'expositions</translation>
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
        <translation>Page d'accueil</translation>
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
        <translation>Charger une série d'expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Navigateur de séries...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l'historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l'image finale...</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l'image finale dans un autre programme</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Quillon'-Produktfamilie.</source>
        <translation>Transmet l'image actuelle à l'application choisie de la famille de produits 'Quillon'.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der 'Quillon'-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits 'Quillon' pour le transfert.</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Réglages RAW</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifier la série d'expositions</translation>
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
        <translation>Fenêtre d'informations</translation>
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
        <translation>Afficher/masquer l'interface</translation>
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
        <translation>Imprimer l'image finale...</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point de restauration</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquences d'images</translation>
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
        <translation>Correction automatique des images fantômes sur toute l'image</translation>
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
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d'image</translation>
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
        <translation>Personnaliser le style de l'interface</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L'enregistrer ?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d'images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d'images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d'images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d'images ELE11</translation>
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
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d'exploitation</translation>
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
    <name>HDRMainWindow</name>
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
        <translation>&lt;h2&gt;Bienvenue dans Brelvio&lt;/h2&gt;&lt;p&gt;Chargez une série d'expositions, une image seule ou un projet.&lt;/p&gt;&lt;p&gt;&lt;a href="https://www.brelvio.example/fr/CODE_HOMEPAGEURL"&gt;Brelvio sur le web&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>&lt;p&gt;Brelvio est développé par l'équipe Brelvio.&lt;/p&gt;&lt;p&gt;Merci à tous ceux qui ont envoyé des séries d'expositions, des fichiers RAW et des rapports d'erreurs, ainsi qu'aux traducteurs des éditions allemande et anglaise.&lt;/p&gt;&lt;p&gt;Les curseurs, icônes, image de démarrage et feuilles de style sont dessinés pour ce programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;&lt;b&gt;Bibliothèques du programme&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6 (Core, Gui, Widgets, Xml, Network) &amp;ndash; GNU Lesser General Public License v3 (LGPLv3), &lt;a href=&quot;https://www.qt.io/licensing/&quot;&gt;qt.io/licensing&lt;/a&gt;&lt;/li&gt;&lt;li&gt;FreeImage 3.18 &amp;ndash; FreeImage Public License 1.0, ou GNU General Public License v2/v3 (GPL), &lt;a href=&quot;https://freeimage.sourceforge.io/license.html&quot;&gt;freeimage.sourceforge.io&lt;/a&gt;&lt;/li&gt;&lt;li&gt;zlib &amp;ndash; licence zlib, &lt;a href=&quot;https://zlib.net/zlib_license.html&quot;&gt;zlib.net&lt;/a&gt;&lt;/li&gt;&lt;li&gt;Chargeur ICD OpenCL (ocl-icd) &amp;ndash; licence BSD à 2 clauses ; en-têtes OpenCL de Khronos &amp;ndash; Apache License 2.0, &lt;a href=&quot;https://github.com/KhronosGroup/OpenCL-Headers&quot;&gt;github.com/KhronosGroup/OpenCL-Headers&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;b&gt;Utilisés seulement pour construire et tester le programme, ils n'en font pas partie&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;GoogleTest &amp;ndash; licence BSD à 3 clauses&lt;/li&gt;&lt;li&gt;Google Benchmark &amp;ndash; Apache License 2.0&lt;/li&gt;&lt;/ul&gt;</translation>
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
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé comme masque de l'opérateur</translation>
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
        <translation>Recadrer la série d'expositions</translation>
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
</TS>
