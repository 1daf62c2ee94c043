<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Envoyer un e-mail au support</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane version 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2025-2026 Brindlecove</source>
        <translation>Copyright (C) 2025-2026 Brindlecove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Plus de réglages</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Prix d&apos;ouverture</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Stop Loss</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Take Profit</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Commission</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Valeur du pip</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Gain en pips</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Perte en pips</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Ratio gain / perte</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Coefficient des pips</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Taille du lot</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
</context>
<context>
    <name>CCaptionBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Aller sur %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Écrire à %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Erreur ACHAT</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Erreur VENTE</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Le Take Profit doit être supérieur au prix d&apos;ouverture</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Le Take Profit doit être inférieur au prix d&apos;ouverture</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Le Stop Loss doit être inférieur au prix d&apos;ouverture</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Le Stop Loss doit être supérieur au prix d&apos;ouverture</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Modifier les modèles...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>« Toujours au premier plan » n&apos;est pas disponible sur ce bureau</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1 : %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Stop Loss</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Take Profit</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauv.</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>À &amp;propos de la calculatrice...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Aucune valeur modifiée</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Plus de réglages : fermé</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Plus de réglages : ouvert</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Mode de calcul intelligent</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Prix d&apos;ouverture</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Stop Loss</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Take Profit</translation>
    </message>
    <message>
        <source>Quantity lots</source>
        <translation>Nombre de lots</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Levier</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Enregistrer toutes les infos</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Premier plan : activer/désactiver</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Calculer (Entrée)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Effacer les champs</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Afficher/masquer plus de réglages</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Acheter (position longue)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Vendre (position courte)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>EditTemplate</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Levier&#xa0;:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lots&#xa0;:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coeff.&#xa0;:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commission&#xa0;:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap&#xa0;:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coeff. pips&#xa0;:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Taille lot&#xa0;:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Cloner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Perte&#xa0;:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>écriture impossible</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>impossible d&apos;écrire sur le disque</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>fermeture impossible</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>le dossier %1 n&apos;existe pas et ne peut pas être créé : %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>ouverture impossible</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>examen impossible</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>lecture impossible</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>impossible de suivre le lien</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>impossible de créer un fichier temporaire à côté</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>impossible de remplacer le fichier</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>création impossible</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>ouverture en écriture impossible</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>impossible d&apos;annuler un ajout qui a échoué</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>un autre processus est en train de l&apos;enregistrer et n&apos;a pas terminé en %1 secondes</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>impossible de créer son fichier de verrou %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>son fichier de verrou %1 est sans cesse remplacé</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>impossible d&apos;écrire son fichier de verrou %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>impossible de le verrouiller : son dossier ne gère pas les verrous et son fichier de verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(ou un fichier de verrou %1 est resté en place ; supprimez-le si aucune calculatrice n&apos;enregistre)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>NewTemplate</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Levier&#xa0;:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lots&#xa0;:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coeff.&#xa0;:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commission&#xa0;:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap&#xa0;:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours&#xa0;:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coeff. pips&#xa0;:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Taille lot&#xa0;:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Perte&#xa0;:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Gain&#xa0;:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane a besoin d&apos;une session de bureau pour afficher sa fenêtre : lancez-le depuis un bureau graphique, ou avec xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane ne peut pas joindre l&apos;affichage de la session de bureau : lancez-le depuis un bureau graphique, ou avec xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Coeff.&#xa0;:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commission&#xa0;:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap&#xa0;:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Jours&#xa0;:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Val. pip&#xa0;:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Pips gain&#xa0;:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Pips perte&#xa0;:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Ratio G/P&#xa0;:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Coeff. pips&#xa0;:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Taille lot&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1 : plus de %2 Mio, la taille maximale d&apos;un fichier de modèles</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1 : un octet nul se trouve entre ses lignes, ce n&apos;est donc pas un fichier texte</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1 : ne contient aucune ligne de modèle</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1 : le modèle %2 contient un saut de ligne ou un octet nul et ne peut pas être enregistré</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>Le fichier de modèles %1 est inutilisable (%2).

Il a été conservé tel quel et les modèles par défaut sont utilisés.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 a été modifié par un autre programme pendant que la calculatrice était ouverte. Cette version a été conservée sous %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Le fichier de modèles que cette session n&apos;a pas pu utiliser a été conservé sous %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 contient maintenant les modèles de cette session.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Les modèles n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: plus aucun nom libre pour une copie</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Le fichier de modèles %1 n&apos;a pas pu être créé (%2).

Les modèles par défaut sont utilisés ; la calculatrice essaiera de nouveau de les enregistrer à sa fermeture.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>il est en lecture seule (son propriétaire ne peut pas y écrire) ; il n&apos;a donc pas été remplacé</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Les modèles de cette session ont été conservés dans %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Selon gain</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Selon perte</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Mode de calcul</translation>
    </message>
</context>
</TS>
