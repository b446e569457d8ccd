<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AmountBox</name>
    <message>
        <location filename="../src/qt/qt_services.cpp" line="+174"/>
        <source>Set Amount</source>
        <translation>Définir la quantité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount of %1:</source>
        <translation>Quantité de %1&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Amount:</source>
        <translation>&amp;Quantité&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A number such as 2, 1.5, 1/2 or 2-3, or a few words such as &quot;a pinch&quot;. Empty takes the amount off.</source>
        <translation>Un nombre comme 2, 1.5, 1/2 ou 2-3, ou quelques mots comme «&#xa0;une pincée&#xa0;». Vide retire la quantité.</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <location filename="../src/ui/boxes.cpp" line="+14"/>
        <source>The file %1 could not be read.</source>
        <translation>Le fichier %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be created.</source>
        <translation>Le fichier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be deleted.</source>
        <translation>Le fichier %1 n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be renamed.</source>
        <translation>Le fichier %1 n’a pas pu être renommé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be made the current folder.</source>
        <translation>Le dossier %1 n’a pas pu devenir le dossier courant.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing to do!</source>
        <translation>Rien à faire&#xa0;!</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/ui/recipe_commands.cpp" line="+182"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 was left by a change that did not finish, but it does not match the files it names, or it is incomplete, so nothing was done from it.<byte value="xd"/>
<byte value="xd"/>
It could not be set aside and is left where it is.</source>
        <translation>Le fichier %1 a été laissé par une modification inachevée, mais il ne correspond pas aux fichiers qu’il nomme, ou il est incomplet&#xa0;; rien n’a donc été fait à partir de lui.<byte value="xd"/>
<byte value="xd"/>
Il n’a pas pu être mis de côté et reste où il est.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 was left by a change that did not finish, but it does not match the files it names, or it is incomplete, so nothing was done from it.<byte value="xd"/>
<byte value="xd"/>
It has been set aside as %2.</source>
        <translation>Le fichier %1 a été laissé par une modification inachevée, mais il ne correspond pas aux fichiers qu’il nomme, ou il est incomplet&#xa0;; rien n’a donc été fait à partir de lui.<byte value="xd"/>
<byte value="xd"/>
Il a été mis de côté sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>CalDav</name>
    <message>
        <location filename="../src/qt/caldav_server.cpp" line="+100"/>
        <source>The address %1 is not on the account&apos;s server %2.</source>
        <translation>L’adresse %1 n’est pas sur le serveur %2 du compte.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 sent the request on too many times.</source>
        <translation>%1 a redirigé la requête trop de fois.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 sent the request on to another server; it was not followed.</source>
        <translation>%1 a redirigé la requête vers un autre serveur&#xa0;; cette redirection n’a pas été suivie.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 refused the user name or password.</source>
        <translation>%1 a refusé le nom d’utilisateur ou le mot de passe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has no such task list or record.</source>
        <translation>%1 n’a pas cette liste de tâches ou cet enregistrement.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record changed on %1 in the meantime.</source>
        <translation>L’enregistrement a changé entre-temps sur %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not available at the moment (status %2).</source>
        <translation>%1 n’est pas disponible pour le moment (statut %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 answered with the unexpected status %2.</source>
        <translation>%1 a répondu par le statut inattendu %2.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The answer of %1 could not be used: %2.</source>
        <translation>La réponse de %1 n’a pas pu être utilisée&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No server address was given.</source>
        <translation>Aucune adresse de serveur n’a été indiquée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a server&apos;s address.</source>
        <translation>%1 n’est pas une adresse de serveur.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The address %1 is neither https nor http.</source>
        <translation>L’adresse %1 n’est ni en https ni en http.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is reached by plain http: the password and the list would cross the network unencrypted.</source>
        <translation>%1 est joint en http simple&#xa0;: le mot de passe et la liste traverseraient le réseau sans chiffrement.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+90"/>
        <source>The program is ending.</source>
        <translation>Le programme se termine.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+186"/>
        <location line="+23"/>
        <location line="+7"/>
        <source>%1 named a resource on another server; it was not taken.</source>
        <translation>%1 a désigné une ressource sur un autre serveur&#xa0;; elle n’a pas été retenue.</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>The answer of %1 was larger than %2 MiB; nothing was taken from it.</source>
        <translation>La réponse de %1 dépassait %2&#xa0;Mio&#xa0;; rien n’en a été retenu.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 n’a pas répondu dans les %2 secondes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A secure connection to %1 could not be made.</source>
        <translation>Aucune connexion sécurisée n’a pu être établie avec %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 did not answer in HTTP.</source>
        <translation>%1 n’a pas répondu en HTTP.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to %1 was cut off.</source>
        <translation>La connexion avec %1 a été coupée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be reached.</source>
        <translation>%1 n’a pas pu être joint.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The certificate of %1 is not trusted: %2. It was issued to %3 by %4.</source>
        <translation>Le certificat de %1 n’est pas reconnu comme fiable&#xa0;: %2. Il a été délivré à %3 par %4.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1 tells no place for this user&apos;s task lists.</source>
        <translation>%1 n’indique aucun emplacement pour les listes de tâches de cet utilisateur.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 tells neither a sync-token nor a ctag of the task list.</source>
        <translation>%1 n’indique ni sync-token ni ctag pour la liste de tâches.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 gave no new sync-token.</source>
        <translation>%1 n’a pas fourni de nouveau sync-token.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../src/ui/category_commands.cpp" line="+22"/>
        <source>New category name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of category limited to 30 characters)</source>
        <translation>Nom de la nouvelle catégorie...<byte value="xd"/>
<byte value="xd"/>
(30 caractères au plus pour une catégorie)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>New Category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Please pick a category to edit.</source>
        <translation>Veuillez choisir la catégorie à modifier.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change category name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of category limited to 30 characters)</source>
        <translation>Renommer la catégorie...<byte value="xd"/>
<byte value="xd"/>
(30 caractères au plus pour une catégorie)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please pick a category to delete.</source>
        <translation>Veuillez choisir la catégorie à supprimer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Category: %1 ?</source>
        <translation>Supprimer la catégorie&#xa0;: %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete category: %1 ?<byte value="xd"/>
<byte value="xd"/>
If you do, you will not be able to see any of the line items for the category anymore!</source>
        <translation>Voulez-vous vraiment supprimer la catégorie %1&#xa0;?<byte value="xd"/>
<byte value="xd"/>
Vous ne verrez alors plus aucun des articles de cette catégorie&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../src/ui/clipboard_commands.cpp" line="+31"/>
        <location filename="../src/ui/recipe_notes.cpp" line="+98"/>
        <source>Copy %1 to the Windows Clipboard?</source>
        <translation>Copier %1 dans le presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy list to clipboard</source>
        <translation>Copier la liste dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_notes.cpp" line="+2"/>
        <source>Copy recipe to clipboard</source>
        <translation>Copier la recette dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/ui/exchange_commands.cpp" line="+25"/>
        <source>It looks like you are installing a new version over an older version.<byte value="xd"/>
Would you like to merge together your existing category and item<byte value="xd"/>
lists with the new data that came with this version?</source>
        <translation>Il semble que vous installiez une nouvelle version par-dessus une ancienne.<byte value="xd"/>
Voulez-vous fusionner vos catégories et articles existants<byte value="xd"/>
avec les nouvelles données fournies avec cette version&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your entire Provendle! data set has been exported to a plain text file<byte value="xd"/>
called EXPORT.TXT which has an identical format to a Provendle!<byte value="xd"/>
import file. This file may be manually edited, renamed, and imported.<byte value="xd"/>
Please read the help file for details on this ADVANCED procedure!</source>
        <translation>Toutes vos données Provendle! ont été exportées dans le fichier texte<byte value="xd"/>
EXPORT.TXT, au même format qu’un fichier d’importation Provendle!.<byte value="xd"/>
Ce fichier peut être modifié à la main, renommé et importé.<byte value="xd"/>
Veuillez lire l’aide pour le détail de cette procédure AVANCÉE&#xa0;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import file format: Categories are identified with preceeding [!]Category Name. Line items follow with no identifier. No blank lines. See help file for details. Import file -&gt; IMPORT.TXT ?</source>
        <translation>Format du fichier d’importation&#xa0;: une catégorie est précédée de [!] devant son nom. Les articles suivent sans marque. Pas de lignes vides. Voir l’aide pour le détail. Fichier d’importation -&gt; IMPORT.TXT&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find file IMPORT.TXT - Please press F1 to run help, and review the import procedure.</source>
        <translation>Fichier IMPORT.TXT introuvable. Veuillez appuyer sur F1 pour ouvrir l’aide et relire la procédure d’importation.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upgrade Installation</source>
        <translation>Mise à jour de l’installation</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data will be exported to file EXPORT.TXT</source>
        <translation>Les données seront exportées dans le fichier EXPORT.TXT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready to export...</source>
        <translation>Prêt pour l’exportation...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export complete!</source>
        <translation>Exportation terminée&#xa0;!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ready to import...</source>
        <translation>Prêt pour l’importation...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import failed!</source>
        <translation>Échec de l’importation&#xa0;!</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Import complete!</source>
        <translation>Importation terminée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files.cpp" line="+140"/>
        <source>is a folder, not a file</source>
        <translation>est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location filename="../src/platform/safe_replace.cpp" line="+149"/>
        <source>no temporary file could be made beside it</source>
        <translation>aucun fichier temporaire n’a pu être créé à côté</translation>
    </message>
</context>
<context>
    <name>FindBox</name>
    <message>
        <location filename="../src/qt/find_box.cpp" line="+84"/>
        <source>&amp;Find an item by its name:</source>
        <translation>&amp;Rechercher un article par son nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Part of the name; Enter adds, Esc closes</source>
        <translation>Partie du nom&#xa0;; Entrée ajoute, Échap ferme</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find an item by its name</source>
        <translation>Rechercher un article par son nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items found</source>
        <translation>Articles trouvés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/ui/find_box.h" line="+16"/>
        <source>Add as a one-time item</source>
        <translation>Ajouter comme article ponctuel</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/ui/help_commands.cpp" line="+73"/>
        <source>Copyright %1 %2. All rights reserved.</source>
        <extracomment>%1 is the copyright sign, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright %1 %2. Tous droits réservés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distributed by %1.<byte value="xd"/>
Visit %1 at %2</source>
        <translation>Distribué par %1.<byte value="xd"/>
Rendez visite à %1 sur %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please make sure your internet connection is active!<byte value="xd"/>
Continue?</source>
        <translation>Veuillez vérifier que votre connexion à Internet est active&#xa0;!<byte value="xd"/>
Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not find your Browser</source>
        <translation>Votre navigateur est introuvable.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser Not Found</source>
        <translation>Navigateur introuvable</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Web Page not Opened</source>
        <translation>La page web n’a pas été ouverte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL Failed</source>
        <translation>Échec de l’adresse</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit our Website</source>
        <translation>Visiter notre site</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run default web browser</source>
        <translation>Lancer le navigateur par défaut</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <location filename="../src/catalog/import_report.cpp" line="+199"/>
        <source>Nothing new was imported from IMPORT.TXT.</source>
        <translation>Rien de nouveau n’a été importé depuis IMPORT.TXT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %1 and %2.</source>
        <translation>Importé&#xa0;: %1 et %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 category</source>
        <translation>%1 catégorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 categories</source>
        <translation>%1 catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 articles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 item line stood before the first category line, the first of them: %2<byte value="xd"/>
They belong to no category; start IMPORT.TXT with a [!]Category Name line to file them.</source>
        <translation>%1 ligne d’article précédait la première ligne de catégorie&#xa0;: %2<byte value="xd"/>
Elle n’appartient à aucune catégorie&#xa0;; commencez IMPORT.TXT par une ligne [!]Nom de catégorie pour la classer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 item lines stood before the first category line, the first of them: %2<byte value="xd"/>
They belong to no category; start IMPORT.TXT with a [!]Category Name line to file them.</source>
        <translation>%1 lignes d’article précédaient la première ligne de catégorie, dont la première&#xa0;: %2<byte value="xd"/>
Elles n’appartiennent à aucune catégorie&#xa0;; commencez IMPORT.TXT par une ligne [!]Nom de catégorie pour les classer.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <location filename="../src/ui/item_commands.cpp" line="+21"/>
        <source>Please pick a category, then add an item to it.</source>
        <translation>Veuillez choisir une catégorie, puis y ajouter un article.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New item for category: %1<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Nouvel article pour la catégorie&#xa0;: %1<byte value="xd"/>
<byte value="xd"/>
(30 caractères au plus pour un article)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New item</source>
        <translation>Nouvel article</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Change item name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Renommer l’article...<byte value="xd"/>
<byte value="xd"/>
(30 caractères au plus pour un article)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Please pick an item (on the left) to delete.</source>
        <translation>Veuillez choisir (à gauche) l’article à supprimer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Item: %1 %2 ?</source>
        <extracomment>%1 is the category, %2 the item.</extracomment>
        <translation>Supprimer l’article&#xa0;: %1 %2&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <location filename="../src/ui/list_file_commands.cpp" line="+27"/>
        <source>The list file %1 could not be read when it was opened.<byte value="xd"/>
<byte value="xd"/>
Replace it with the list shown now?</source>
        <translation>Le fichier de liste %1 n’a pas pu être lu à son ouverture.<byte value="xd"/>
<byte value="xd"/>
Le remplacer par la liste affichée maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a file...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provendle! list files</source>
        <translation>Fichiers de liste Provendle!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a valid Provendle! list file!</source>
        <translation>Ce n’est pas un fichier de liste Provendle! valide&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again!</source>
        <translation>Veuillez réessayer&#xa0;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create new list file %1 ?</source>
        <translation>Créer le fichier de liste %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create new list?</source>
        <translation>Créer une nouvelle liste&#xa0;?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main_screen.cpp" line="+34"/>
        <source>Type recipe instructions here (right-click to cut &amp; paste)</source>
        <translation>Saisissez ici les instructions de la recette (clic droit pour couper et coller)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit Item</source>
        <translation>Modifier l’article</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Double-click the category (on the list below) where you want this item to appear...</source>
        <translation>Double-cliquez (dans la liste ci-dessous) sur la catégorie où cet article doit figurer...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this item</source>
        <translation>Supprimer cet article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Name</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the name of this item</source>
        <translation>Changer le nom de cet article</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit with no changes</source>
        <translation>Fermer sans rien changer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start a new recipe</source>
        <translation>Commencer une nouvelle recette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save your shopping list as ingredients for this recipe</source>
        <translation>Enregistrer votre liste de courses comme ingrédients de cette recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste the ingredients for this recipe to your shopping list</source>
        <translation>Ajouter les ingrédients de cette recette à votre liste de courses</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right-click to rename</source>
        <translation>Clic droit pour renommer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available Recipes</source>
        <translation>Recettes disponibles</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/recipe_notes.cpp" line="-16"/>
        <source>(No Recipe Selected)</source>
        <translation>(Aucune recette choisie)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s List</source>
        <translation>Liste du jour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click a category to display the line items</source>
        <translation>Cliquez sur une catégorie pour afficher ses articles</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Right-click to modify item, DEL to remove, check if special</source>
        <translation>Clic droit pour modifier, Suppr pour retirer, cocher si particulier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-click to add to list, right-click to edit</source>
        <translation>Double-clic pour ajouter à la liste, clic droit pour modifier</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/ui/command_table.cpp" line="+40"/>
        <source>&amp;Clear List and Start Over</source>
        <translation>&amp;Vider la liste et recommencer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Select / Create New List</source>
        <translation>&amp;Choisir / créer une liste</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print Shopping &amp;List</source>
        <translation>Imprimer la &amp;liste de courses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Recipe</source>
        <translation>Imprimer la &amp;recette</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;opy Current List to Clipboard</source>
        <translation>C&amp;opier la liste actuelle dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Current Recipe &amp;Notes to Clipboard</source>
        <translation>Copier les &amp;notes de la recette actuelle dans le presse-papiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send List to &amp;Phone...</source>
        <translation>Envoyer la liste au &amp;téléphone...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;top Sending to Phone</source>
        <translation>Arrêter l’&amp;envoi au téléphone</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S&amp;hare List...</source>
        <translation>&amp;Partager la liste...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync No&amp;w</source>
        <translation>&amp;Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Sharin&amp;g</source>
        <translation>&amp;Arrêter le partage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Data Information</source>
        <translation>Informations sur les &amp;données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;urge Orphan Line Items</source>
        <translation>P&amp;urger les articles orphelins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>Aperçu avant i&amp;mpression...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Show Item Lists</source>
        <translation>&amp;Afficher les listes d’articles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;One-Time Item</source>
        <translation>Article &amp;ponctuel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mark Bought</source>
        <translation>Marquer comme ac&amp;heté</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove &amp;Bought Entries</source>
        <translation>Retirer les &amp;entrées achetées</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set &amp;Amount...</source>
        <translation>Définir la &amp;quantité...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New Item</source>
        <translation>&amp;Nouvel article</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit Item</source>
        <translation>&amp;Modifier l’article</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l’article</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New &amp;Category</source>
        <translation>Nouvelle &amp;catégorie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edi&amp;t Category</source>
        <translation>Modifier la ca&amp;tégorie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>De&amp;lete Category</source>
        <translation>Supprimer la catégor&amp;ie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shop O&amp;rder...</source>
        <translation>&amp;Ordre du magasin...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find Item...</source>
        <translation>&amp;Rechercher un article...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/undo_commands.cpp" line="+50"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ui/undo_commands.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Show Recipe Collection</source>
        <translation>&amp;Afficher les recettes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Recipe</source>
        <translation>&amp;Nouvelle recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Recipe</source>
        <translation>&amp;Supprimer la recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sa&amp;ve Ingredient List</source>
        <translation>&amp;Enregistrer la liste d’ingrédients</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get Ingredient List</source>
        <translation>Ré&amp;cupérer la liste d’ingrédients</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Re-Name a Recipe</source>
        <translation>&amp;Renommer une recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Serving &amp;Count...</source>
        <translation>Nombre de &amp;portions...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Large Print</source>
        <translation>&amp;Grands caractères</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print 2 &amp;Columns</source>
        <translation>Imprimer sur 2 &amp;colonnes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tool Tips</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bold Fonts</source>
        <translation>Polices en gra&amp;s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Show Toolbar</source>
        <translation>Afficher la &amp;barre d’outils</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort by Shop Or&amp;der</source>
        <translation>Trier selon l’o&amp;rdre du magasin</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Sho&amp;p...</source>
        <translation>Choisir le &amp;magasin...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print L&amp;onger Page</source>
        <translation>Imprimer une page plus &amp;longue</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print S&amp;horter Page</source>
        <translation>Imprimer une page plus co&amp;urte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ui/startup_commands.cpp" line="+88"/>
        <source>Visit %1 Website</source>
        <translation>Visiter le site de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visit (host) Website</source>
        <translation>Visiter le site (distributeur)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Items</source>
        <translation>&amp;Articles</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Recipes</source>
        <translation>&amp;Recettes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <location filename="../src/ui/undo_commands.cpp" line="-5"/>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/ui/print_options.cpp" line="+30"/>
        <source>Page length is offset from default by %1 lines.<byte value="xd"/>
<byte value="xd"/>
This is the shortest page that can be printed; the offset did not change.</source>
        <translation>La longueur de page s’écarte de %1 lignes de la longueur par défaut.<byte value="xd"/>
<byte value="xd"/>
C’est la page la plus courte qui puisse être imprimée&#xa0;; l’écart n’a pas changé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page length is offset from default by %1 lines.<byte value="xd"/>
<byte value="xd"/>
This is the longest page that can be printed; the offset did not change.</source>
        <translation>La longueur de page s’écarte de %1 lignes de la longueur par défaut.<byte value="xd"/>
<byte value="xd"/>
C’est la page la plus longue qui puisse être imprimée&#xa0;; l’écart n’a pas changé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page Length Unchanged</source>
        <translation>Longueur de page inchangée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page length is offset from default by %1 lines.</source>
        <translation>La longueur de page s’écarte de %1 lignes de la longueur par défaut.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Page Length Increased</source>
        <translation>Longueur de page augmentée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page Length Decreased</source>
        <translation>Longueur de page réduite</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../src/output/phone_page.cpp" line="+130"/>
        <source>en</source>
        <extracomment>The code of the language the phone&apos;s page is written in (en, de, fr, ...).</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This list is no longer open on the computer. Send the list to the phone again.</source>
        <translation>Cette liste n’est plus ouverte sur l’ordinateur. Envoyez de nouveau la liste au téléphone.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of %2 bought</source>
        <extracomment>%1 entries of all %2 on the phone&apos;s page are struck through.</extracomment>
        <translation>%1 sur %2 acheté(s)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not yet on the computer: sent when it can be reached</source>
        <extracomment>%1 strikes made on the phone have not reached the computer yet.</extracomment>
        <translation>%1 pas encore sur l’ordinateur : envoi dès qu’il sera joignable</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>special</source>
        <translation>particulier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The list is empty.</source>
        <translation>La liste est vide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap an entry when it is in the basket.</source>
        <translation>Touchez une entrée quand elle est dans le panier.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/ui/clipboard_commands.cpp" line="-5"/>
        <location filename="../src/ui/print_commands.cpp" line="+91"/>
        <source>Please build a list to print.</source>
        <translation>Veuillez d’abord composer une liste.</translation>
    </message>
    <message>
        <location filename="../src/ui/print_commands.cpp" line="-57"/>
        <source>The shopping list could not be printed.</source>
        <translation>La liste de courses n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of the shopping list could not be printed; the pages before it were.</source>
        <translation>La page %1 de la liste de courses n’a pas pu être imprimée&#xa0;; les pages précédentes l’ont été.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Shopping List</source>
        <translation>Imprimer la liste de courses</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Include Category Names?</source>
        <translation>Inclure les noms des catégories&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready to print...</source>
        <translation>Prêt à imprimer...</translation>
    </message>
    <message>
        <location filename="../src/ui/print_recipe.cpp" line="+19"/>
        <source>Please select a recipe to print.</source>
        <translation>Veuillez choisir la recette à imprimer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
...do you want to print your shopping list too?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
...voulez-vous aussi imprimer votre liste de courses&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to print recipe...</source>
        <translation>Prêt à imprimer la recette...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The recipe %1 could not be printed.</source>
        <translation>La recette %1 n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1 of the recipe %2 could not be printed; the pages before it were.</source>
        <translation>La page %1 de la recette %2 n’a pas pu être imprimée&#xa0;; les pages précédentes l’ont été.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Recipe</source>
        <translation>Imprimer la recette</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <location filename="../src/output/print_layout.cpp" line="+68"/>
        <location line="+181"/>
        <location line="+12"/>
        <source>Printed: %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>%1-%2-%3</source>
        <extracomment>The date of a printout, in the order and with the marks of the language: %1 is the month, %2 the day and %3 the year, each with its leading zeros.</extracomment>
        <translation>%2/%1/%3</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <location filename="../src/ui/purge_commands.cpp" line="+19"/>
        <source>When you delete a category, the line items remain (but hidden from view). (You may recover items lost this way by adding the same name category back in.) This option, however, removes the orphan records altogether (possibly improving program speed). Proceed?</source>
        <translation>Quand vous supprimez une catégorie, ses articles restent (mais sont masqués). (Vous pouvez les retrouver en recréant une catégorie du même nom.) Cette option, elle, supprime définitivement ces enregistrements orphelins (ce qui peut accélérer le programme). Continuer&#xa0;?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 items have been permanently removed.<byte value="xd"/>
<byte value="xd"/>
Your item file contains %2 unique items.</source>
        <translation>%1 articles ont été définitivement supprimés.<byte value="xd"/>
<byte value="xd"/>
Votre fichier d’articles contient %2 articles distincts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have %1 categories with a total of %2 unique line items!<byte value="xd"/>
<byte value="xd"/>
The data files are in folder %3</source>
        <translation>Vous avez %1 catégories avec en tout %2 articles distincts&#xa0;!<byte value="xd"/>
<byte value="xd"/>
Les fichiers de données sont dans le dossier %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Shopping List Data...</source>
        <translation>Vos données de courses...</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/qt/qt_printer.cpp" line="+214"/>
        <source>Provendle! printout</source>
        <translation>Impression Provendle!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no printer set up on this computer.

The printout will be saved as a PDF file instead; please choose where.</source>
        <translation>Aucune imprimante n’est configurée sur cet ordinateur.

L’impression sera enregistrée dans un fichier PDF&#xa0;; veuillez choisir où.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save Printout as PDF</source>
        <translation>Enregistrer l’impression en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Provendle printout.pdf</source>
        <translation>Impression Provendle.pdf</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+71"/>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The printer %1 could not be opened.</source>
        <translation>L’imprimante %1 n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the job.</source>
        <translation>L’imprimante %1 n’a pas accepté la tâche.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file %1 could not be written completely.</source>
        <translation>Le fichier %1 n’a pas pu être écrit en entier.</translation>
    </message>
</context>
<context>
    <name>Recipes</name>
    <message>
        <location filename="../src/recipes/recipe_files.cpp" line="+48"/>
        <source>File &gt; Export writes the catalogue to the file %1, where this recipe&apos;s notes would be kept.</source>
        <translation>Fichier &gt; Exporter écrit le catalogue dans le fichier %1, où seraient rangées les notes de cette recette.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File &gt; Import reads the catalogue from the file %1, where this recipe&apos;s notes would be kept.</source>
        <translation>Fichier &gt; Importer lit le catalogue dans le fichier %1, où seraient rangées les notes de cette recette.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Names beginning with .provendle are kept for the program&apos;s own files.</source>
        <translation>Les noms commençant par .provendle sont réservés aux fichiers du programme.</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_commands.cpp" line="-139"/>
        <source>The notes of %1 could not be saved to %2.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Open %4 anyway and lose the changes?</source>
        <extracomment>%1 is the recipe, %2 its notes file, %3 the reason, %4 the recipe to be opened.</extracomment>
        <translation>Les notes de %1 n’ont pas pu être enregistrées dans %2.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Ouvrir quand même %4 et perdre les modifications&#xa0;?</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>New recipe name...</source>
        <translation>Nom de la nouvelle recette...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Recipe</source>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A recipe named %1 already exists.<byte value="xd"/>
<byte value="xd"/>
Replace its ingredient list with the contents of %2 ?</source>
        <translation>Une recette nommée %1 existe déjà.<byte value="xd"/>
<byte value="xd"/>
Remplacer sa liste d’ingrédients par le contenu de %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please provide a name.</source>
        <translation>Veuillez indiquer un nom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please build a list to record.</source>
        <translation>Veuillez d’abord composer une liste à enregistrer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the current contents of %1 as <byte value="xd"/>
the %2 ingredient list?</source>
        <translation>Enregistrer le contenu actuel de %1 comme <byte value="xd"/>
liste d’ingrédients de %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ready to record list...</source>
        <translation>Prêt à enregistrer la liste...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <source>Please pick a recipe.</source>
        <translation>Veuillez choisir une recette.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Add %1 ingredients to %2 ?</source>
        <translation>Ajouter les ingrédients de %1 à %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For how many?</source>
        <translation>Pour combien de personnes&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Ingredient List</source>
        <translation>Récupérer la liste d’ingrédients</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>Please give a whole number from 1 to 999.</source>
        <translation>Veuillez indiquer un nombre entier de 1 à 999.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>How many does %1 serve? (0 for not said)</source>
        <translation>%1 est prévu pour combien de personnes&#xa0;? (0 si non précisé)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Serving Count</source>
        <translation>Nombre de portions</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_messages.h" line="+17"/>
        <source>Hint - to categorize recipes, name them with a category prefix like this: <byte value="xd"/>
<byte value="xd"/>
&quot;Main Dish - [your title],<byte value="xd"/>
&quot;Desert - [your title], etc.<byte value="xd"/>
<byte value="xd"/>
If you do this they will be listed by category! Note that you can always rename recipes later on.</source>
        <translation>Astuce&#xa0;: pour classer vos recettes, faites précéder leur nom d’une catégorie, comme ceci&#xa0;: <byte value="xd"/>
<byte value="xd"/>
«&#xa0;Plat principal - [votre titre]&#xa0;»,<byte value="xd"/>
«&#xa0;Dessert - [votre titre]&#xa0;», etc.<byte value="xd"/>
<byte value="xd"/>
Elles seront alors rangées par catégorie&#xa0;! Vous pourrez toujours renommer vos recettes plus tard.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A recipe cannot be named %1.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Please choose another name.</source>
        <extracomment>%2 says why.</extracomment>
        <translation>Une recette ne peut pas s’appeler %1.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to save %1<byte value="xd"/>
<byte value="xd"/>
Please try again, making sure the name contains only letters, numbers, or spaces, and does not contain any punctuation.</source>
        <translation>Impossible d’enregistrer %1<byte value="xd"/>
<byte value="xd"/>
Veuillez réessayer avec un nom fait uniquement de lettres, de chiffres ou d’espaces, sans aucune ponctuation.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error saving recipe...</source>
        <translation>Erreur d’enregistrement de la recette...</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_notes.cpp" line="-44"/>
        <source>New name for %1</source>
        <translation>Nouveau nom pour %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Name </source>
        <translation>Nouveau nom </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Re-Name a Recipe</source>
        <translation>Renommer une recette</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is already a recipe named %1.<byte value="xd"/>
<byte value="xd"/>
%2 keeps its name.</source>
        <translation>Il existe déjà une recette nommée %1.<byte value="xd"/>
<byte value="xd"/>
%2 garde son nom.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be renamed to %2.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 n’a pas pu être renommé en %2.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete recipe: %1 ?</source>
        <translation>Supprimer la recette&#xa0;: %1&#xa0;?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please select a recipe...</source>
        <translation>Veuillez choisir une recette...</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <location filename="../src/sharing/list_sync.cpp" line="+57"/>
        <source>the program is ending</source>
        <translation>le programme se termine</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>the task list kept changing on the server; try again</source>
        <translation>la liste de tâches n’a cessé de changer sur le serveur&#xa0;; réessayez</translation>
    </message>
    <message>
        <location filename="../src/sharing/vtodo.cpp" line="+185"/>
        <source>the record is too large</source>
        <translation>l’enregistrement est trop grand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the record is not one task</source>
        <translation>l’enregistrement n’est pas une tâche unique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the task has no UID</source>
        <translation>la tâche n’a pas d’UID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the task has no summary</source>
        <translation>la tâche n’a pas de titre</translation>
    </message>
    <message>
        <location filename="../src/ui/sharing_commands.cpp" line="+23"/>
        <source>Share List</source>
        <translation>Partager la liste</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+163"/>
        <location line="+79"/>
        <location line="+16"/>
        <source>Sharing: %1</source>
        <translation>Partage&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>The password of %1 at %2 for the shared list:</source>
        <translation>Le mot de passe de %1 sur %2 pour la liste partagée&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sharing through a task server is not available here.</source>
        <translation>Le partage par un serveur de tâches n’est pas disponible ici.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Making the task list %1...</source>
        <translation>Création de la liste de tâches %1...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The task list could not be made: %1</source>
        <translation>La liste de tâches n’a pas pu être créée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The password could not be kept in the desktop&apos;s keyring; it will be asked for at the next start.</source>
        <translation>Le mot de passe n’a pas pu être gardé dans le trousseau du bureau&#xa0;; il sera demandé au prochain démarrage.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This list is no longer shared. Keep the password of %1 at %2 in the keyring for another list?</source>
        <translation>Cette liste n’est plus partagée. Garder le mot de passe de %1 sur %2 dans le trousseau pour une autre liste&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Sharing</source>
        <translation>Arrêter le partage</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>a record could not be read: %1</source>
        <translation>un enregistrement n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 changes waiting</source>
        <translation>%1 modifications en attente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shared with %1</source>
        <translation>Partagée via %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to date</source>
        <translation>à jour</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <location filename="../src/ui/shop_commands.cpp" line="+27"/>
        <source>Shop order file unreadable: categories in A-Z order</source>
        <translation>Fichier de l’ordre du magasin illisible&#xa0;: catégories de A à Z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop order file missing: categories in A-Z order</source>
        <translation>Fichier de l’ordre du magasin absent&#xa0;: catégories de A à Z</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Which shop&apos;s order should today&apos;s list follow?</source>
        <translation>L’ordre de quel magasin la liste du jour doit-elle suivre&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Shop</source>
        <translation>Choisir le magasin</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Please build a list to send to your phone.</source>
        <translation>Veuillez d’abord composer une liste à envoyer sur votre téléphone.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Sending to phone</source>
        <translation>Envoi au téléphone</translation>
    </message>
    <message>
        <location filename="../src/catalog/shop_order.cpp" line="+132"/>
        <source>Please give the shop a name.</source>
        <translation>Veuillez donner un nom au magasin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is a shop of that name already.</source>
        <translation>Il existe déjà un magasin de ce nom.</translation>
    </message>
    <message>
        <location filename="../src/qt/shop_chooser.cpp" line="+16"/>
        <source>Shop</source>
        <translation>Magasin</translation>
    </message>
    <message>
        <location filename="../src/ui/main_screen.cpp" line="+4"/>
        <source>The shop whose order today&apos;s list follows</source>
        <translation>Le magasin dont la liste du jour suit l’ordre</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <location filename="../src/ui/splash.h" line="+17"/>
        <source>Provendle! 2.0 %1 %2. All rights reserved.</source>
        <extracomment>%1 is the copyright sign, %2 the maker&apos;s name.</extracomment>
        <translation>Provendle! 2.0 %1 %2. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/ui/startup_commands.cpp" line="+45"/>
        <source>Provendle! is already running on the data folder %1<byte value="xd"/>
<byte value="xd"/>
Please use the window that is open already. Only one Provendle! at a time can work on a data folder, so this one closes now.</source>
        <translation>Provendle! fonctionne déjà sur le dossier de données %1<byte value="xd"/>
<byte value="xd"/>
Veuillez utiliser la fenêtre déjà ouverte. Un seul Provendle! à la fois peut travailler sur un dossier de données&#xa0;; celui-ci se ferme donc maintenant.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Provendle! could not lock the data folder %1<byte value="xd"/>
<byte value="xd"/>
Another Provendle! started on this folder would not be kept out. Please make sure that only one Provendle! at a time works on it.</source>
        <translation>Provendle! n’a pas pu verrouiller le dossier de données %1<byte value="xd"/>
<byte value="xd"/>
Un autre Provendle! lancé sur ce dossier ne serait pas tenu à l’écart. Veillez à ce qu’un seul Provendle! à la fois y travaille.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The data folder %1 cannot be written.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Provendle! starts all the same, but the changes you make cannot be saved there; each save that fails will say so.</source>
        <extracomment>%1 is the data folder, %2 the reason; in the second form %1 is the file, %2 the folder.</extracomment>
        <translation>Le dossier de données %1 n’est pas accessible en écriture.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Provendle! démarre quand même, mais vos modifications ne pourront pas y être enregistrées&#xa0;; chaque enregistrement qui échoue le signalera.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 of the data folder %2 cannot be written.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Provendle! starts all the same, but the changes you make cannot be saved there; each save that fails will say so.</source>
        <translation>Le fichier %1 du dossier de données %2 n’est pas accessible en écriture.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Provendle! démarre quand même, mais vos modifications ne pourront pas y être enregistrées&#xa0;; chaque enregistrement qui échoue le signalera.</translation>
    </message>
</context>
<context>
    <name>TodaysList</name>
    <message>
        <location filename="../src/ui/list_commands.cpp" line="+34"/>
        <source>%1 Items listed for: %2</source>
        <extracomment>%1 is the number of entries, %2 the list&apos;s name.</extracomment>
        <translation>%1 articles sur la liste&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Modify item...</source>
        <translation>Modifier l’article...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make changes</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No entry of the list is marked bought.</source>
        <translation>Aucune entrée de la liste n’est marquée comme achetée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Special item...<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Article ponctuel...<byte value="xd"/>
<byte value="xd"/>
(30 caractères au plus pour un article)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One-time item</source>
        <translation>Article ponctuel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose an entry of today&apos;s list first, then Set Amount.</source>
        <translation>Choisissez d’abord une entrée de la liste du jour, puis Définir la quantité.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear %1 and Start Over ?</source>
        <translation>Vider %1 et recommencer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/ui/command_table.cpp" line="-303"/>
        <source>Erase your shopping list and start over</source>
        <translation>Vider votre liste de courses et recommencer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a shopping list to work with</source>
        <translation>Choisir la liste de courses sur laquelle travailler</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Show the categories and line items</source>
        <translation>Afficher les catégories et les articles</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a one-time item to your shopping list</source>
        <translation>Ajouter un article ponctuel à votre liste de courses</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add a new item to this category</source>
        <translation>Ajouter un nouvel article à cette catégorie</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create a new category</source>
        <translation>Créer une nouvelle catégorie</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Show the recipe collection</source>
        <translation>Afficher les recettes</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Help contents</source>
        <translation>Sommaire de l’aide</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit our website!</source>
        <translation>Visitez notre site&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print your shopping list or recipe</source>
        <translation>Imprimer votre liste de courses ou votre recette</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy your shopping list or recipe to clipboard</source>
        <translation>Copier votre liste de courses ou votre recette dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <location filename="../src/list/todays_list.cpp" line="+141"/>
        <source>Check %1</source>
        <translation>Cocher %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uncheck %1</source>
        <translation>Décocher %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mark Bought %1</source>
        <translation>Marquer %1 comme acheté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmark Bought %1</source>
        <translation>Ne plus marquer %1 comme acheté</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove Bought Entries</source>
        <translation>Retirer les entrées achetées</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+20"/>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Modify %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Get Ingredient List</source>
        <translation>Récupérer la liste d’ingrédients</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set Amount %1</source>
        <translation>Définir la quantité de %1</translation>
    </message>
    <message>
        <location filename="../src/sharing/list_edits.cpp" line="+81"/>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/qt/main.cpp" line="+53"/>
        <source>Provendle! keeps a household&apos;s catalogue of shopping items by category and builds from it the list to take to the shop.

For testing only, the environment variable PROVENDLE_PHONE_ADDRESS=127.0.0.1 makes File &gt; Send List to Phone listen on and show that loopback address alone, instead of the computer&apos;s local network address. PROVENDLE_TEST_CONTROL=SOCKET makes the program take a few commands on that local socket, for whole-program checks where no input can be given (a headless Wayland compositor).</source>
        <translation>Provendle! tient le catalogue des achats d’un foyer, rangé par catégorie, et en tire la liste à emporter au magasin.

Pour les tests uniquement, la variable d’environnement PROVENDLE_PHONE_ADDRESS=127.0.0.1 fait que Fichier &gt; Envoyer la liste au téléphone écoute sur cette seule adresse de bouclage et l’affiche, au lieu de l’adresse de l’ordinateur sur le réseau local. PROVENDLE_TEST_CONTROL=SOCKET fait accepter au programme quelques commandes sur ce socket local, pour des vérifications du programme entier là où aucune saisie n’est possible (un compositeur Wayland sans écran).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: takes no arguments other than the options of --help.</source>
        <translation>%1&#xa0;: n’accepte pas d’autres arguments que les options de --help.</translation>
    </message>
</context>
<context>
    <name>pv::qt::HelpWindow</name>
    <message>
        <location filename="../src/qt/help_window.cpp" line="+43"/>
        <location line="+119"/>
        <source>Provendle! Help</source>
        <translation>Aide de Provendle!</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show the contents of the help</source>
        <translation>Afficher le sommaire de l’aide</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text on this page</source>
        <translation>Texte de cette page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>pv::qt::MainWindow</name>
    <message>
        <location filename="../src/qt/main_window.cpp" line="+203"/>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line items</source>
        <translation>Articles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s list</source>
        <translation>Liste du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Recipes</source>
        <translation>Recettes disponibles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe notes</source>
        <translation>Notes de la recette</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item being edited</source>
        <translation>Article en cours de modification</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe collection</source>
        <translation>Recettes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>More toolbar buttons</source>
        <translation>Autres boutons de la barre d’outils</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No categories yet.
Items &gt; New Category makes the first one.</source>
        <translation>Aucune catégorie pour l’instant.
Articles &gt; Nouvelle catégorie crée la première.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a category below to see its items.</source>
        <translation>Cliquez ci-dessous sur une catégorie pour voir ses articles.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No items in this category yet.
Items &gt; New Item adds one.</source>
        <translation>Aucun article dans cette catégorie pour l’instant.
Articles &gt; Nouvel article en ajoute un.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s list is empty.
Double-click an item to put it on the list.</source>
        <translation>La liste du jour est vide.
Double-cliquez sur un article pour l’y ajouter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No recipes yet.
Recipes &gt; New Recipe keeps today&apos;s list as one.</source>
        <translation>Aucune recette pour l’instant.
Recettes &gt; Nouvelle recette enregistre la liste du jour comme recette.</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The command could not be completed.</source>
        <translation>La commande n’a pas pu aboutir.</translation>
    </message>
</context>
<context>
    <name>pv::qt::NotesEditor</name>
    <message>
        <location filename="../src/qt/notes_editor.cpp" line="+154"/>
        <source>Select a recipe to read or write its notes.</source>
        <translation>Choisissez une recette pour lire ou écrire ses notes.</translation>
    </message>
</context>
<context>
    <name>pv::qt::PhoneDialog</name>
    <message>
        <location filename="../src/qt/phone_dialog.cpp" line="+93"/>
        <source>Send List to Phone</source>
        <translation>Envoyer la liste au téléphone</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The list could not be served: no free port was found.</source>
        <translation>La liste n’a pas pu être servie&#xa0;: aucun port libre n’a été trouvé.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Address</source>
        <translation>Nouvelle adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serve the list at a new secret address: a phone that had the old one no longer reaches it</source>
        <translation>Servir la liste à une nouvelle adresse secrète : un téléphone qui avait l’ancienne ne l’atteint plus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Serving</source>
        <translation>Arrêter le service</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Testing address (PROVENDLE_PHONE_ADDRESS): the list is served on this computer only, until you stop serving it.</source>
        <translation>Adresse de test (PROVENDLE_PHONE_ADDRESS) : la liste n’est servie que sur cet ordinateur, jusqu’à ce que vous arrêtiez le service.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The list is served until you stop serving it, with this box closed too; what you strike on the phone is marked bought here.</source>
        <translation>Scannez le code avec l’appareil photo du téléphone, sur le même réseau que cet ordinateur. La liste est servie jusqu’à ce que vous arrêtiez le service, même cette fenêtre fermée ; ce que vous barrez sur le téléphone est marqué ici comme acheté.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No local network was found: the address below works on this computer only. The list is served until you stop serving it.</source>
        <translation>Aucun réseau local n’a été trouvé : l’adresse ci-dessous ne fonctionne que sur cet ordinateur. La liste est servie jusqu’à ce que vous arrêtiez le service.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Port %1, this list&apos;s own, is in use by another program: the list has a new address, which the phone must be given again.</source>
        <translation>Le port %1, celui de cette liste, est utilisé par un autre programme : la liste a une nouvelle adresse, qu’il faut redonner au téléphone.</translation>
    </message>
</context>
<context>
    <name>pv::qt::PrintPreviewDialog</name>
    <message>
        <location filename="../src/qt/print_preview.cpp" line="+113"/>
        <location line="+210"/>
        <location line="+31"/>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole Page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Page</source>
        <translation>Une page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The printout could not be printed on %1.</source>
        <translation>L’impression n’a pas pu se faire sur %1.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>pv::qt::ShareListDialog</name>
    <message>
        <location filename="../src/qt/share_list_dialog.cpp" line="+31"/>
        <location line="+58"/>
        <source>Share List</source>
        <translation>Partager la liste</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>%1 is reached by plain http: the password and the list would cross the network unencrypted, readable by anyone on the way.

Connect to it all the same?</source>
        <translation>%1 est joint en http simple&#xa0;: le mot de passe et la liste traverseraient le réseau sans chiffrement, lisibles par quiconque sur le trajet.

Se connecter malgré tout&#xa0;?</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&amp;Keep the password in the desktop&apos;s keyring</source>
        <translation>&amp;Garder le mot de passe dans le trousseau du bureau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Shopping</source>
        <translation>Courses</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &amp;address:</source>
        <translation>&amp;Adresse du serveur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Task list:</source>
        <translation>&amp;Liste de tâches&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name of the new list:</source>
        <translation>&amp;Nom de la nouvelle liste&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Share</source>
        <translation>Par&amp;tager</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Not connected: plain http was not allowed.</source>
        <translation>Non connecté&#xa0;: le http simple n’a pas été autorisé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sharing is not available.</source>
        <translation>Le partage n’est pas disponible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connecting to %1…</source>
        <translation>Connexion à %1…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A new task list</source>
        <translation>Une nouvelle liste de tâches</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected. The account has no task lists yet.</source>
        <translation>Connecté. Le compte n’a pas encore de liste de tâches.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected.</source>
        <translation>Connecté.</translation>
    </message>
</context>
<context>
    <name>pv::qt::ShopOrderDialog</name>
    <message>
        <location filename="../src/qt/shop_order_dialog.cpp" line="+48"/>
        <source>&amp;Shop:</source>
        <translation>Ma&amp;gasin&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nommer...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Order From...</source>
        <translation>&amp;Copier l’ordre de...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Shop</source>
        <translation>Ajouter un magasin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name of the new shop:</source>
        <translation>Nom du nouveau magasin&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename Shop</source>
        <translation>Renommer le magasin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the shop:</source>
        <translation>Nouveau nom du magasin&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Shop</source>
        <translation>Supprimer le magasin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the shop %1 and its order?</source>
        <translation>Supprimer le magasin %1 et son ordre&#xa0;?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Copy Order From</source>
        <translation>Copier l’ordre de</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give this shop the order of:</source>
        <translation>Donner à ce magasin l’ordre de&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <source>Shop Order</source>
        <translation>Ordre du magasin</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The order you walk through the shop. Drag a category, or use Move Up and Move Down (Alt+Up, Alt+Down).</source>
        <translation>L’ordre dans lequel vous parcourez le magasin. Faites glisser une catégorie, ou utilisez Monter et Descendre (Alt+Haut, Alt+Bas).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+Up</source>
        <translation>Alt+Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+Down</source>
        <translation>Alt+Bas</translation>
    </message>
</context>
</TS>
