<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AmountBox</name>
    <message>
        <location filename="../src/qt/qt_services.cpp" line="+174"/>
        <source>Set Amount</source>
        <translation>Menge angeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amount of %1:</source>
        <translation>Menge von %1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Amount:</source>
        <translation>&amp;Menge:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A number such as 2, 1.5, 1/2 or 2-3, or a few words such as &quot;a pinch&quot;. Empty takes the amount off.</source>
        <translation>Eine Zahl wie 2, 1.5, 1/2 oder 2-3 oder ein paar Wörter wie „eine Prise“. Ein leeres Feld entfernt die Menge.</translation>
    </message>
</context>
<context>
    <name>Boxes</name>
    <message>
        <location filename="../src/ui/boxes.cpp" line="+14"/>
        <source>The file %1 could not be read.</source>
        <translation>Die Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be created.</source>
        <translation>Die Datei %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be deleted.</source>
        <translation>Die Datei %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be renamed.</source>
        <translation>Die Datei %1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file %1 could not be made the current folder.</source>
        <translation>Der Ordner %1 konnte nicht zum aktuellen Ordner gemacht werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing to do!</source>
        <translation>Nichts zu tun!</translation>
    </message>
    <message>
        <location line="+11"/>
        <location filename="../src/ui/recipe_commands.cpp" line="+182"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The file %1 was left by a change that did not finish, but it does not match the files it names, or it is incomplete, so nothing was done from it.<byte value="xd"/>
<byte value="xd"/>
It could not be set aside and is left where it is.</source>
        <translation>Die Datei %1 stammt von einer Änderung, die nicht zu Ende kam. Sie passt aber nicht zu den Dateien, die sie nennt, oder ist unvollständig; deshalb wurde nichts nach ihr getan.<byte value="xd"/>
<byte value="xd"/>
Sie konnte nicht beiseitegelegt werden und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The file %1 was left by a change that did not finish, but it does not match the files it names, or it is incomplete, so nothing was done from it.<byte value="xd"/>
<byte value="xd"/>
It has been set aside as %2.</source>
        <translation>Die Datei %1 stammt von einer Änderung, die nicht zu Ende kam. Sie passt aber nicht zu den Dateien, die sie nennt, oder ist unvollständig; deshalb wurde nichts nach ihr getan.<byte value="xd"/>
<byte value="xd"/>
Sie wurde als %2 beiseitegelegt.</translation>
    </message>
</context>
<context>
    <name>CalDav</name>
    <message>
        <location filename="../src/qt/caldav_server.cpp" line="+100"/>
        <source>The address %1 is not on the account&apos;s server %2.</source>
        <translation>Die Adresse %1 liegt nicht auf dem Server %2 des Kontos.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 sent the request on too many times.</source>
        <translation>%1 hat die Anfrage zu oft weitergeleitet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 sent the request on to another server; it was not followed.</source>
        <translation>%1 hat die Anfrage an einen anderen Server weitergeleitet; dem wurde nicht gefolgt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 refused the user name or password.</source>
        <translation>%1 hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 has no such task list or record.</source>
        <translation>%1 hat keine solche Aufgabenliste und keinen solchen Eintrag.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The record changed on %1 in the meantime.</source>
        <translation>Der Eintrag hat sich auf %1 inzwischen geändert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not available at the moment (status %2).</source>
        <translation>%1 ist zurzeit nicht erreichbar (Status %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 answered with the unexpected status %2.</source>
        <translation>%1 hat mit dem unerwarteten Status %2 geantwortet.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The answer of %1 could not be used: %2.</source>
        <translation>Die Antwort von %1 war nicht verwertbar: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No server address was given.</source>
        <translation>Es wurde keine Serveradresse angegeben.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is not a server&apos;s address.</source>
        <translation>%1 ist keine Serveradresse.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The address %1 is neither https nor http.</source>
        <translation>Die Adresse %1 ist weder https noch http.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is reached by plain http: the password and the list would cross the network unencrypted.</source>
        <translation>%1 wird über einfaches http erreicht: Das Passwort und die Liste gingen unverschlüsselt durchs Netz.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+90"/>
        <source>The program is ending.</source>
        <translation>Das Programm wird beendet.</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+186"/>
        <location line="+23"/>
        <location line="+7"/>
        <source>%1 named a resource on another server; it was not taken.</source>
        <translation>%1 hat auf eine Ressource auf einem anderen Server verwiesen; sie wurde nicht übernommen.</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>The answer of %1 was larger than %2 MiB; nothing was taken from it.</source>
        <translation>Die Antwort von %1 war größer als %2 MiB; nichts davon wurde übernommen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A secure connection to %1 could not be made.</source>
        <translation>Es konnte keine sichere Verbindung zu %1 hergestellt werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 did not answer in HTTP.</source>
        <translation>%1 hat nicht per HTTP geantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The connection to %1 was cut off.</source>
        <translation>Die Verbindung zu %1 wurde unterbrochen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be reached.</source>
        <translation>%1 war nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The certificate of %1 is not trusted: %2. It was issued to %3 by %4.</source>
        <translation>Dem Zertifikat von %1 wird nicht vertraut: %2. Es wurde für %3 von %4 ausgestellt.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1 tells no place for this user&apos;s task lists.</source>
        <translation>%1 nennt keinen Ort für die Aufgabenlisten dieses Benutzers.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 tells neither a sync-token nor a ctag of the task list.</source>
        <translation>%1 nennt weder ein sync-token noch ein ctag der Aufgabenliste.</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>%1 gave no new sync-token.</source>
        <translation>%1 hat kein neues sync-token geliefert.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <location filename="../src/ui/category_commands.cpp" line="+22"/>
        <source>New category name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of category limited to 30 characters)</source>
        <translation>Name der neuen Kategorie...<byte value="xd"/>
<byte value="xd"/>
(eine Kategorie hat höchstens 30 Zeichen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>New Category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Please pick a category to edit.</source>
        <translation>Bitte wählen Sie die Kategorie, die Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change category name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of category limited to 30 characters)</source>
        <translation>Kategorie umbenennen...<byte value="xd"/>
<byte value="xd"/>
(eine Kategorie hat höchstens 30 Zeichen)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Please pick a category to delete.</source>
        <translation>Bitte wählen Sie die Kategorie, die Sie löschen möchten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete Category: %1 ?</source>
        <translation>Kategorie löschen: %1 ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to delete category: %1 ?<byte value="xd"/>
<byte value="xd"/>
If you do, you will not be able to see any of the line items for the category anymore!</source>
        <translation>Möchten Sie die Kategorie %1 wirklich löschen?<byte value="xd"/>
<byte value="xd"/>
Dann sehen Sie keinen der Artikel dieser Kategorie mehr!</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <location filename="../src/ui/clipboard_commands.cpp" line="+31"/>
        <location filename="../src/ui/recipe_notes.cpp" line="+98"/>
        <source>Copy %1 to the Windows Clipboard?</source>
        <translation>%1 in die Zwischenablage kopieren?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy list to clipboard</source>
        <translation>Liste in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_notes.cpp" line="+2"/>
        <source>Copy recipe to clipboard</source>
        <translation>Rezept in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <location filename="../src/ui/exchange_commands.cpp" line="+25"/>
        <source>It looks like you are installing a new version over an older version.<byte value="xd"/>
Would you like to merge together your existing category and item<byte value="xd"/>
lists with the new data that came with this version?</source>
        <translation>Offenbar installieren Sie eine neue Version über eine ältere.<byte value="xd"/>
Möchten Sie Ihre bisherigen Kategorien und Artikel<byte value="xd"/>
mit den neuen Daten dieser Version zusammenführen?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your entire Provendle! data set has been exported to a plain text file<byte value="xd"/>
called EXPORT.TXT which has an identical format to a Provendle!<byte value="xd"/>
import file. This file may be manually edited, renamed, and imported.<byte value="xd"/>
Please read the help file for details on this ADVANCED procedure!</source>
        <translation>Alle Ihre Provendle!-Daten wurden in die Textdatei EXPORT.TXT exportiert.<byte value="xd"/>
Sie hat dasselbe Format wie eine Provendle!-Importdatei<byte value="xd"/>
und kann von Hand bearbeitet, umbenannt und importiert werden.<byte value="xd"/>
Bitte lesen Sie in der Hilfe, wie dieses Verfahren für FORTGESCHRITTENE geht!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import file format: Categories are identified with preceeding [!]Category Name. Line items follow with no identifier. No blank lines. See help file for details. Import file -&gt; IMPORT.TXT ?</source>
        <translation>Format der Importdatei: Eine Kategorie beginnt mit [!] vor ihrem Namen. Die Artikel folgen ohne Kennzeichen. Keine Leerzeilen. Einzelheiten in der Hilfe. Importdatei -&gt; IMPORT.TXT ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t find file IMPORT.TXT - Please press F1 to run help, and review the import procedure.</source>
        <translation>Die Datei IMPORT.TXT wurde nicht gefunden. Bitte drücken Sie F1 für die Hilfe und lesen Sie dort, wie der Import geht.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Upgrade Installation</source>
        <translation>Neue Version installieren</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Data will be exported to file EXPORT.TXT</source>
        <translation>Die Daten werden in die Datei EXPORT.TXT exportiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready to export...</source>
        <translation>Bereit zum Export...</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Export complete!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ready to import...</source>
        <translation>Bereit zum Import...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Import failed!</source>
        <translation>Import fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Import complete!</source>
        <translation>Import abgeschlossen!</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <location filename="../src/platform/files.cpp" line="+140"/>
        <source>is a folder, not a file</source>
        <translation>ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location filename="../src/platform/safe_replace.cpp" line="+149"/>
        <source>no temporary file could be made beside it</source>
        <translation>daneben konnte keine vorläufige Datei angelegt werden</translation>
    </message>
</context>
<context>
    <name>FindBox</name>
    <message>
        <location filename="../src/qt/find_box.cpp" line="+84"/>
        <source>&amp;Find an item by its name:</source>
        <translation>Artikel nach Namen &amp;suchen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Part of the name; Enter adds, Esc closes</source>
        <translation>Teil des Namens; Eingabe fügt hinzu, Esc schließt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find an item by its name</source>
        <translation>Artikel nach Namen suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Items found</source>
        <translation>Gefundene Artikel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../src/ui/find_box.h" line="+16"/>
        <source>Add as a one-time item</source>
        <translation>Als einmaligen Artikel hinzufügen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/ui/help_commands.cpp" line="+73"/>
        <source>Copyright %1 %2. All rights reserved.</source>
        <extracomment>%1 is the copyright sign, %2 the maker&apos;s name.</extracomment>
        <translation>Copyright %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Distributed by %1.<byte value="xd"/>
Visit %1 at %2</source>
        <translation>Vertrieben von %1.<byte value="xd"/>
Besuchen Sie %1 unter %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please make sure your internet connection is active!<byte value="xd"/>
Continue?</source>
        <translation>Bitte achten Sie darauf, dass Sie mit dem Internet verbunden sind!<byte value="xd"/>
Fortfahren?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Could not find your Browser</source>
        <translation>Ihr Browser wurde nicht gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser Not Found</source>
        <translation>Browser nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Web Page not Opened</source>
        <translation>Die Webseite wurde nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL Failed</source>
        <translation>Adresse nicht geöffnet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Visit our Website</source>
        <translation>Unsere Website besuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Run default web browser</source>
        <translation>Standardbrowser starten</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <location filename="../src/catalog/import_report.cpp" line="+199"/>
        <source>Nothing new was imported from IMPORT.TXT.</source>
        <translation>Aus IMPORT.TXT wurde nichts Neues importiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Imported %1 and %2.</source>
        <translation>Importiert: %1 und %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 category</source>
        <translation>%1 Kategorie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 categories</source>
        <translation>%1 Kategorien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 Artikel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 item line stood before the first category line, the first of them: %2<byte value="xd"/>
They belong to no category; start IMPORT.TXT with a [!]Category Name line to file them.</source>
        <translation>%1 Artikelzeile stand vor der ersten Kategoriezeile, und zwar: %2<byte value="xd"/>
Sie gehört zu keiner Kategorie; beginnen Sie IMPORT.TXT mit einer Zeile [!]Kategoriename, um sie einzuordnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 item lines stood before the first category line, the first of them: %2<byte value="xd"/>
They belong to no category; start IMPORT.TXT with a [!]Category Name line to file them.</source>
        <translation>%1 Artikelzeilen standen vor der ersten Kategoriezeile, die erste davon: %2<byte value="xd"/>
Sie gehören zu keiner Kategorie; beginnen Sie IMPORT.TXT mit einer Zeile [!]Kategoriename, um sie einzuordnen.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <location filename="../src/ui/item_commands.cpp" line="+21"/>
        <source>Please pick a category, then add an item to it.</source>
        <translation>Bitte wählen Sie eine Kategorie und fügen Sie ihr dann einen Artikel hinzu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New item for category: %1<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Neuer Artikel für die Kategorie: %1<byte value="xd"/>
<byte value="xd"/>
(ein Artikel hat höchstens 30 Zeichen)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New item</source>
        <translation>Neuer Artikel</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Change item name...<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Artikel umbenennen...<byte value="xd"/>
<byte value="xd"/>
(ein Artikel hat höchstens 30 Zeichen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change Name</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Please pick an item (on the left) to delete.</source>
        <translation>Bitte wählen Sie (links) den Artikel, den Sie löschen möchten.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Item: %1 %2 ?</source>
        <extracomment>%1 is the category, %2 the item.</extracomment>
        <translation>Artikel löschen: %1 %2 ?</translation>
    </message>
</context>
<context>
    <name>ListFiles</name>
    <message>
        <location filename="../src/ui/list_file_commands.cpp" line="+27"/>
        <source>The list file %1 could not be read when it was opened.<byte value="xd"/>
<byte value="xd"/>
Replace it with the list shown now?</source>
        <translation>Die Listendatei %1 konnte beim Öffnen nicht gelesen werden.<byte value="xd"/>
<byte value="xd"/>
Soll sie durch die jetzt angezeigte Liste ersetzt werden?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select a file...</source>
        <translation>Datei wählen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Provendle! list files</source>
        <translation>Provendle!-Listendateien</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a valid Provendle! list file!</source>
        <translation>Das ist keine gültige Provendle!-Listendatei!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again!</source>
        <translation>Bitte noch einmal!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create new list file %1 ?</source>
        <translation>Neue Listendatei %1 anlegen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create new list?</source>
        <translation>Neue Liste anlegen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/ui/main_screen.cpp" line="+34"/>
        <source>Type recipe instructions here (right-click to cut &amp; paste)</source>
        <translation>Hier die Zubereitung eingeben (Rechtsklick zum Ausschneiden und Einfügen)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Edit Item</source>
        <translation>Artikel bearbeiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Double-click the category (on the list below) where you want this item to appear...</source>
        <translation>Doppelklicken Sie (in der Liste unten) auf die Kategorie, in der dieser Artikel stehen soll...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete this item</source>
        <translation>Diesen Artikel löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Name</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Change the name of this item</source>
        <translation>Den Namen dieses Artikels ändern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit with no changes</source>
        <translation>Ohne Änderung schließen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Start a new recipe</source>
        <translation>Ein neues Rezept beginnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save your shopping list as ingredients for this recipe</source>
        <translation>Ihre Einkaufsliste als Zutaten dieses Rezepts speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Paste the ingredients for this recipe to your shopping list</source>
        <translation>Die Zutaten dieses Rezepts in Ihre Einkaufsliste übernehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Right-click to rename</source>
        <translation>Rechtsklick zum Umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Available Recipes</source>
        <translation>Vorhandene Rezepte</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/recipe_notes.cpp" line="-16"/>
        <source>(No Recipe Selected)</source>
        <translation>(Kein Rezept gewählt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s List</source>
        <translation>Heutige Liste</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click a category to display the line items</source>
        <translation>Klicken Sie auf eine Kategorie, um ihre Artikel zu sehen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Right-click to modify item, DEL to remove, check if special</source>
        <translation>Rechtsklick zum Ändern, Entf zum Entfernen, abhaken für Besonderes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-click to add to list, right-click to edit</source>
        <translation>Doppelklick fügt zur Liste hinzu, Rechtsklick zum Bearbeiten</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <location filename="../src/ui/command_table.cpp" line="+40"/>
        <source>&amp;Clear List and Start Over</source>
        <translation>Liste &amp;leeren und neu beginnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Select / Create New List</source>
        <translation>Liste &amp;wählen / neu anlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print Shopping &amp;List</source>
        <translation>Einkaufsliste &amp;drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print &amp;Recipe</source>
        <translation>&amp;Rezept drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&amp;opy Current List to Clipboard</source>
        <translation>Aktuelle Liste in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy Current Recipe &amp;Notes to Clipboard</source>
        <translation>&amp;Notizen des aktuellen Rezepts in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Send List to &amp;Phone...</source>
        <translation>Liste ans &amp;Handy senden...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>S&amp;top Sending to Phone</source>
        <translation>&amp;Senden ans Handy beenden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>S&amp;hare List...</source>
        <translation>Liste &amp;teilen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sync No&amp;w</source>
        <translation>Jetzt &amp;abgleichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stop Sharin&amp;g</source>
        <translation>Teilen b&amp;eenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Data Information</source>
        <translation>Daten&amp;übersicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>P&amp;urge Orphan Line Items</source>
        <translation>&amp;Verwaiste Artikel bereinigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druckv&amp;orschau...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Show Item Lists</source>
        <translation>Artikellisten &amp;zeigen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;One-Time Item</source>
        <translation>&amp;Einmaliger Artikel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Mark Bought</source>
        <translation>Als gekauft &amp;markieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remove &amp;Bought Entries</source>
        <translation>&amp;Gekaufte Einträge entfernen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Set &amp;Amount...</source>
        <translation>Menge &amp;angeben...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;New Item</source>
        <translation>&amp;Neuer Artikel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Edit Item</source>
        <translation>Artikel &amp;bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Item</source>
        <translation>Artikel &amp;löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New &amp;Category</source>
        <translation>Neue &amp;Kategorie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Edi&amp;t Category</source>
        <translation>Kategorie bearbei&amp;ten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>De&amp;lete Category</source>
        <translation>Kategorie lö&amp;schen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shop O&amp;rder...</source>
        <translation>Laden-&amp;Reihenfolge...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Find Item...</source>
        <translation>Artikel &amp;finden...</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/ui/undo_commands.cpp" line="+50"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ui/undo_commands.cpp" line="+4"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Show Recipe Collection</source>
        <translation>Rezeptsammlung &amp;zeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;New Recipe</source>
        <translation>&amp;Neues Rezept</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Delete Recipe</source>
        <translation>Rezept &amp;löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sa&amp;ve Ingredient List</source>
        <translation>Zutatenliste &amp;speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Get Ingredient List</source>
        <translation>Zutatenliste &amp;holen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Re-Name a Recipe</source>
        <translation>Rezept &amp;umbenennen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set Serving &amp;Count...</source>
        <translation>&amp;Portionenzahl festlegen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Large Print</source>
        <translation>&amp;Großdruck</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print 2 &amp;Columns</source>
        <translation>In 2 &amp;Spalten drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tool Tips</source>
        <translation>&amp;Tooltips</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Bold Fonts</source>
        <translation>&amp;Fette Schrift</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Show Toolbar</source>
        <translation>&amp;Werkzeugleiste zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort by Shop Or&amp;der</source>
        <translation>Nach Laden-&amp;Reihenfolge sortieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Choose Sho&amp;p...</source>
        <translation>Laden &amp;auswählen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print L&amp;onger Page</source>
        <translation>&amp;Längere Seite drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print S&amp;horter Page</source>
        <translation>K&amp;ürzere Seite drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/ui/startup_commands.cpp" line="+88"/>
        <source>Visit %1 Website</source>
        <translation>Website von %1 besuchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Visit (host) Website</source>
        <translation>Website (Anbieter) besuchen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Items</source>
        <translation>&amp;Artikel</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Recipes</source>
        <translation>&amp;Rezepte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/ui/undo_commands.cpp" line="-5"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../src/ui/print_options.cpp" line="+30"/>
        <source>Page length is offset from default by %1 lines.<byte value="xd"/>
<byte value="xd"/>
This is the shortest page that can be printed; the offset did not change.</source>
        <translation>Die Seitenlänge weicht um %1 Zeilen vom Standard ab.<byte value="xd"/>
<byte value="xd"/>
Das ist die kürzeste Seite, die gedruckt werden kann; die Abweichung bleibt, wie sie war.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page length is offset from default by %1 lines.<byte value="xd"/>
<byte value="xd"/>
This is the longest page that can be printed; the offset did not change.</source>
        <translation>Die Seitenlänge weicht um %1 Zeilen vom Standard ab.<byte value="xd"/>
<byte value="xd"/>
Das ist die längste Seite, die gedruckt werden kann; die Abweichung bleibt, wie sie war.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page Length Unchanged</source>
        <translation>Seitenlänge unverändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Page length is offset from default by %1 lines.</source>
        <translation>Die Seitenlänge weicht um %1 Zeilen vom Standard ab.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Page Length Increased</source>
        <translation>Seitenlänge vergrößert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page Length Decreased</source>
        <translation>Seitenlänge verkleinert</translation>
    </message>
</context>
<context>
    <name>PhonePage</name>
    <message>
        <location filename="../src/output/phone_page.cpp" line="+130"/>
        <source>en</source>
        <extracomment>The code of the language the phone&apos;s page is written in (en, de, fr, ...).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>This list is no longer open on the computer. Send the list to the phone again.</source>
        <translation>Diese Liste ist auf dem Computer nicht mehr geöffnet. Senden Sie die Liste erneut ans Handy.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of %2 bought</source>
        <extracomment>%1 entries of all %2 on the phone&apos;s page are struck through.</extracomment>
        <translation>%1 von %2 gekauft</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 not yet on the computer: sent when it can be reached</source>
        <extracomment>%1 strikes made on the phone have not reached the computer yet.</extracomment>
        <translation>%1 noch nicht auf dem Computer: wird gesendet, sobald er erreichbar ist</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>special</source>
        <translation>besonders</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The list is empty.</source>
        <translation>Die Liste ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tap an entry when it is in the basket.</source>
        <translation>Tippen Sie auf einen Eintrag, sobald er im Korb liegt.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <location filename="../src/ui/clipboard_commands.cpp" line="-5"/>
        <location filename="../src/ui/print_commands.cpp" line="+91"/>
        <source>Please build a list to print.</source>
        <translation>Bitte stellen Sie zuerst eine Liste zusammen.</translation>
    </message>
    <message>
        <location filename="../src/ui/print_commands.cpp" line="-57"/>
        <source>The shopping list could not be printed.</source>
        <translation>Die Einkaufsliste konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of the shopping list could not be printed; the pages before it were.</source>
        <translation>Seite %1 der Einkaufsliste konnte nicht gedruckt werden; die Seiten davor wurden gedruckt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print Shopping List</source>
        <translation>Einkaufsliste drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Include Category Names?</source>
        <translation>Mit den Namen der Kategorien?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ready to print...</source>
        <translation>Bereit zum Drucken...</translation>
    </message>
    <message>
        <location filename="../src/ui/print_recipe.cpp" line="+19"/>
        <source>Please select a recipe to print.</source>
        <translation>Bitte wählen Sie das Rezept, das Sie drucken möchten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
...do you want to print your shopping list too?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
...möchten Sie auch Ihre Einkaufsliste drucken?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ready to print recipe...</source>
        <translation>Bereit zum Drucken des Rezepts...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The recipe %1 could not be printed.</source>
        <translation>Das Rezept %1 konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page %1 of the recipe %2 could not be printed; the pages before it were.</source>
        <translation>Seite %1 des Rezepts %2 konnte nicht gedruckt werden; die Seiten davor wurden gedruckt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print Recipe</source>
        <translation>Rezept drucken</translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <location filename="../src/output/print_layout.cpp" line="+68"/>
        <location line="+181"/>
        <location line="+12"/>
        <source>Printed: %1</source>
        <translation>Gedruckt: %1</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>%1-%2-%3</source>
        <extracomment>The date of a printout, in the order and with the marks of the language: %1 is the month, %2 the day and %3 the year, each with its leading zeros.</extracomment>
        <translation>%2.%1.%3</translation>
    </message>
</context>
<context>
    <name>Purge</name>
    <message>
        <location filename="../src/ui/purge_commands.cpp" line="+19"/>
        <source>When you delete a category, the line items remain (but hidden from view). (You may recover items lost this way by adding the same name category back in.) This option, however, removes the orphan records altogether (possibly improving program speed). Proceed?</source>
        <translation>Wenn Sie eine Kategorie löschen, bleiben ihre Artikel erhalten (nur nicht mehr sichtbar). (Sie bekommen sie zurück, indem Sie wieder eine Kategorie desselben Namens anlegen.) Diese Funktion dagegen entfernt die verwaisten Einträge ganz (was das Programm schneller machen kann). Fortfahren?</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 items have been permanently removed.<byte value="xd"/>
<byte value="xd"/>
Your item file contains %2 unique items.</source>
        <translation>%1 Artikel wurden endgültig entfernt.<byte value="xd"/>
<byte value="xd"/>
Ihre Artikeldatei enthält %2 verschiedene Artikel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>You have %1 categories with a total of %2 unique line items!<byte value="xd"/>
<byte value="xd"/>
The data files are in folder %3</source>
        <translation>Sie haben %1 Kategorien mit insgesamt %2 verschiedenen Artikeln!<byte value="xd"/>
<byte value="xd"/>
Die Datendateien liegen im Ordner %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your Shopping List Data...</source>
        <translation>Ihre Einkaufsdaten...</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <location filename="../src/qt/qt_printer.cpp" line="+214"/>
        <source>Provendle! printout</source>
        <translation>Provendle!-Ausdruck</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No Printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no printer set up on this computer.

The printout will be saved as a PDF file instead; please choose where.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.

Der Ausdruck wird stattdessen als PDF-Datei gespeichert; bitte wählen Sie, wohin.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save Printout as PDF</source>
        <translation>Ausdruck als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Provendle printout.pdf</source>
        <translation>Provendle-Ausdruck.pdf</translation>
    </message>
    <message>
        <location line="+51"/>
        <location line="+71"/>
        <location line="+7"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>The printer %1 could not be opened.</source>
        <translation>Der Drucker %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The printer %1 did not take the job.</source>
        <translation>Der Drucker %1 hat den Auftrag nicht angenommen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The file %1 could not be written completely.</source>
        <translation>Die Datei %1 konnte nicht vollständig geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>Recipes</name>
    <message>
        <location filename="../src/recipes/recipe_files.cpp" line="+48"/>
        <source>File &gt; Export writes the catalogue to the file %1, where this recipe&apos;s notes would be kept.</source>
        <translation>Datei &gt; Exportieren schreibt den Katalog in die Datei %1, in der die Notizen dieses Rezepts stünden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File &gt; Import reads the catalogue from the file %1, where this recipe&apos;s notes would be kept.</source>
        <translation>Datei &gt; Importieren liest den Katalog aus der Datei %1, in der die Notizen dieses Rezepts stünden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Names beginning with .provendle are kept for the program&apos;s own files.</source>
        <translation>Namen, die mit .provendle beginnen, sind den eigenen Dateien des Programms vorbehalten.</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_commands.cpp" line="-139"/>
        <source>The notes of %1 could not be saved to %2.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Open %4 anyway and lose the changes?</source>
        <extracomment>%1 is the recipe, %2 its notes file, %3 the reason, %4 the recipe to be opened.</extracomment>
        <translation>Die Notizen zu %1 konnten nicht in %2 gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
%4 trotzdem öffnen und die Änderungen verwerfen?</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>New recipe name...</source>
        <translation>Name des neuen Rezepts...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New Recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A recipe named %1 already exists.<byte value="xd"/>
<byte value="xd"/>
Replace its ingredient list with the contents of %2 ?</source>
        <translation>Es gibt schon ein Rezept namens %1.<byte value="xd"/>
<byte value="xd"/>
Seine Zutatenliste durch den Inhalt von %2 ersetzen?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Please provide a name.</source>
        <translation>Bitte geben Sie einen Namen an.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please build a list to record.</source>
        <translation>Bitte stellen Sie zuerst eine Liste zum Speichern zusammen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save the current contents of %1 as <byte value="xd"/>
the %2 ingredient list?</source>
        <translation>Den jetzigen Inhalt von %1 als <byte value="xd"/>
Zutatenliste von %2 speichern?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ready to record list...</source>
        <translation>Bereit zum Speichern der Liste...</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+34"/>
        <source>Please pick a recipe.</source>
        <translation>Bitte wählen Sie ein Rezept.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Add %1 ingredients to %2 ?</source>
        <translation>Die Zutaten von %1 zu %2 hinzufügen?</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>For how many?</source>
        <translation>Für wie viele?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Get Ingredient List</source>
        <translation>Zutatenliste holen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+27"/>
        <source>Please give a whole number from 1 to 999.</source>
        <translation>Bitte geben Sie eine ganze Zahl von 1 bis 999 an.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>How many does %1 serve? (0 for not said)</source>
        <translation>Für wie viele Personen ist %1? (0 für keine Angabe)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Set Serving Count</source>
        <translation>Portionenzahl festlegen</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_messages.h" line="+17"/>
        <source>Hint - to categorize recipes, name them with a category prefix like this: <byte value="xd"/>
<byte value="xd"/>
&quot;Main Dish - [your title],<byte value="xd"/>
&quot;Desert - [your title], etc.<byte value="xd"/>
<byte value="xd"/>
If you do this they will be listed by category! Note that you can always rename recipes later on.</source>
        <translation>Tipp: Um Rezepte zu ordnen, stellen Sie ihrem Namen eine Kategorie voran, etwa so: <byte value="xd"/>
<byte value="xd"/>
„Hauptgericht - [Ihr Titel]“,<byte value="xd"/>
„Nachtisch - [Ihr Titel]“ usw.<byte value="xd"/>
<byte value="xd"/>
Dann werden sie nach Kategorien aufgelistet! Umbenennen können Sie Rezepte später jederzeit.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A recipe cannot be named %1.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Please choose another name.</source>
        <extracomment>%2 says why.</extracomment>
        <translation>Ein Rezept kann nicht %1 heißen.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unable to save %1<byte value="xd"/>
<byte value="xd"/>
Please try again, making sure the name contains only letters, numbers, or spaces, and does not contain any punctuation.</source>
        <translation>%1 konnte nicht gespeichert werden.<byte value="xd"/>
<byte value="xd"/>
Bitte versuchen Sie es noch einmal mit einem Namen nur aus Buchstaben, Ziffern und Leerzeichen, ohne Satzzeichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Error saving recipe...</source>
        <translation>Fehler beim Speichern des Rezepts...</translation>
    </message>
    <message>
        <location filename="../src/ui/recipe_notes.cpp" line="-44"/>
        <source>New name for %1</source>
        <translation>Neuer Name für %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Name </source>
        <translation>Neuer Name </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Re-Name a Recipe</source>
        <translation>Rezept umbenennen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is already a recipe named %1.<byte value="xd"/>
<byte value="xd"/>
%2 keeps its name.</source>
        <translation>Es gibt schon ein Rezept namens %1.<byte value="xd"/>
<byte value="xd"/>
%2 behält seinen Namen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 could not be renamed to %2.<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden.<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Delete recipe: %1 ?</source>
        <translation>Rezept löschen: %1 ?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please select a recipe...</source>
        <translation>Bitte wählen Sie ein Rezept...</translation>
    </message>
</context>
<context>
    <name>Sharing</name>
    <message>
        <location filename="../src/sharing/list_sync.cpp" line="+57"/>
        <source>the program is ending</source>
        <translation>das Programm wird beendet</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>the task list kept changing on the server; try again</source>
        <translation>die Aufgabenliste änderte sich auf dem Server immer wieder; bitte noch einmal versuchen</translation>
    </message>
    <message>
        <location filename="../src/sharing/vtodo.cpp" line="+185"/>
        <source>the record is too large</source>
        <translation>der Eintrag ist zu groß</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the record is not one task</source>
        <translation>der Eintrag ist nicht genau eine Aufgabe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the task has no UID</source>
        <translation>die Aufgabe hat keine UID</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the task has no summary</source>
        <translation>die Aufgabe hat keinen Titel</translation>
    </message>
    <message>
        <location filename="../src/ui/sharing_commands.cpp" line="+23"/>
        <source>Share List</source>
        <translation>Liste teilen</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+163"/>
        <location line="+79"/>
        <location line="+16"/>
        <source>Sharing: %1</source>
        <translation>Teilen: %1</translation>
    </message>
    <message>
        <location line="-245"/>
        <source>The password of %1 at %2 for the shared list:</source>
        <translation>Das Passwort von %1 auf %2 für die geteilte Liste:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sharing through a task server is not available here.</source>
        <translation>Teilen über einen Aufgabenserver ist hier nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Making the task list %1...</source>
        <translation>Die Aufgabenliste %1 wird angelegt...</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The task list could not be made: %1</source>
        <translation>Die Aufgabenliste konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The password could not be kept in the desktop&apos;s keyring; it will be asked for at the next start.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund der Arbeitsumgebung gespeichert werden; es wird beim nächsten Start erfragt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>This list is no longer shared. Keep the password of %1 at %2 in the keyring for another list?</source>
        <translation>Diese Liste wird nicht mehr geteilt. Das Passwort von %1 auf %2 für eine andere Liste im Schlüsselbund behalten?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stop Sharing</source>
        <translation>Teilen beenden</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>a record could not be read: %1</source>
        <translation>ein Eintrag war nicht lesbar: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 changes waiting</source>
        <translation>%1 Änderungen warten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Shared with %1</source>
        <translation>Geteilt über %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>up to date</source>
        <translation>aktuell</translation>
    </message>
</context>
<context>
    <name>Shop</name>
    <message>
        <location filename="../src/ui/shop_commands.cpp" line="+27"/>
        <source>Shop order file unreadable: categories in A-Z order</source>
        <translation>Datei der Laden-Reihenfolge unlesbar: Kategorien von A bis Z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shop order file missing: categories in A-Z order</source>
        <translation>Datei der Laden-Reihenfolge fehlt: Kategorien von A bis Z</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Which shop&apos;s order should today&apos;s list follow?</source>
        <translation>Nach der Reihenfolge welches Ladens soll sich die heutige Liste richten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Shop</source>
        <translation>Laden auswählen</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Please build a list to send to your phone.</source>
        <translation>Bitte stellen Sie zuerst eine Liste für Ihr Handy zusammen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Sending to phone</source>
        <translation>Wird ans Handy gesendet</translation>
    </message>
    <message>
        <location filename="../src/catalog/shop_order.cpp" line="+132"/>
        <source>Please give the shop a name.</source>
        <translation>Bitte geben Sie dem Laden einen Namen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is a shop of that name already.</source>
        <translation>Es gibt schon einen Laden mit diesem Namen.</translation>
    </message>
    <message>
        <location filename="../src/qt/shop_chooser.cpp" line="+16"/>
        <source>Shop</source>
        <translation>Laden</translation>
    </message>
    <message>
        <location filename="../src/ui/main_screen.cpp" line="+4"/>
        <source>The shop whose order today&apos;s list follows</source>
        <translation>Der Laden, nach dessen Reihenfolge sich die heutige Liste richtet</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <location filename="../src/ui/splash.h" line="+17"/>
        <source>Provendle! 2.0 %1 %2. All rights reserved.</source>
        <extracomment>%1 is the copyright sign, %2 the maker&apos;s name.</extracomment>
        <translation>Provendle! 2.0 %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <location filename="../src/ui/startup_commands.cpp" line="+45"/>
        <source>Provendle! is already running on the data folder %1<byte value="xd"/>
<byte value="xd"/>
Please use the window that is open already. Only one Provendle! at a time can work on a data folder, so this one closes now.</source>
        <translation>Provendle! läuft schon mit dem Datenordner %1<byte value="xd"/>
<byte value="xd"/>
Bitte benutzen Sie das Fenster, das schon offen ist. Es kann immer nur ein Provendle! zugleich mit einem Datenordner arbeiten; dieses hier schließt sich deshalb jetzt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Provendle! could not lock the data folder %1<byte value="xd"/>
<byte value="xd"/>
Another Provendle! started on this folder would not be kept out. Please make sure that only one Provendle! at a time works on it.</source>
        <translation>Provendle! konnte den Datenordner %1 nicht sperren.<byte value="xd"/>
<byte value="xd"/>
Ein weiteres Provendle!, das mit diesem Ordner startet, würde nicht abgewiesen. Bitte achten Sie darauf, dass immer nur ein Provendle! zugleich damit arbeitet.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The data folder %1 cannot be written.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Provendle! starts all the same, but the changes you make cannot be saved there; each save that fails will say so.</source>
        <extracomment>%1 is the data folder, %2 the reason; in the second form %1 is the file, %2 the folder.</extracomment>
        <translation>In den Datenordner %1 kann nicht geschrieben werden.<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Provendle! startet trotzdem, aber Ihre Änderungen können dort nicht gespeichert werden; jedes Speichern, das misslingt, meldet sich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file %1 of the data folder %2 cannot be written.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Provendle! starts all the same, but the changes you make cannot be saved there; each save that fails will say so.</source>
        <translation>Die Datei %1 im Datenordner %2 kann nicht geschrieben werden.<byte value="xd"/>
<byte value="xd"/>
%3<byte value="xd"/>
<byte value="xd"/>
Provendle! startet trotzdem, aber Ihre Änderungen können dort nicht gespeichert werden; jedes Speichern, das misslingt, meldet sich.</translation>
    </message>
</context>
<context>
    <name>TodaysList</name>
    <message>
        <location filename="../src/ui/list_commands.cpp" line="+34"/>
        <source>%1 Items listed for: %2</source>
        <extracomment>%1 is the number of entries, %2 the list&apos;s name.</extracomment>
        <translation>%1 Artikel auf der Liste: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Modify item...</source>
        <translation>Eintrag ändern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make changes</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No entry of the list is marked bought.</source>
        <translation>Kein Eintrag der Liste ist als gekauft markiert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Special item...<byte value="xd"/>
<byte value="xd"/>
(maximum length of item limited to 30 characters)</source>
        <translation>Einmaliger Artikel...<byte value="xd"/>
<byte value="xd"/>
(ein Artikel hat höchstens 30 Zeichen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>One-time item</source>
        <translation>Einmaliger Artikel</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Choose an entry of today&apos;s list first, then Set Amount.</source>
        <translation>Wählen Sie zuerst einen Eintrag der heutigen Liste, dann Menge angeben.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Clear %1 and Start Over ?</source>
        <translation>%1 leeren und neu beginnen?</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/ui/command_table.cpp" line="-303"/>
        <source>Erase your shopping list and start over</source>
        <translation>Ihre Einkaufsliste leeren und neu beginnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Select a shopping list to work with</source>
        <translation>Eine Einkaufsliste zum Bearbeiten wählen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Show the categories and line items</source>
        <translation>Die Kategorien und Artikel zeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a one-time item to your shopping list</source>
        <translation>Einen einmaligen Artikel auf Ihre Einkaufsliste setzen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Add a new item to this category</source>
        <translation>Dieser Kategorie einen neuen Artikel hinzufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Create a new category</source>
        <translation>Eine neue Kategorie anlegen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Show the recipe collection</source>
        <translation>Die Rezeptsammlung zeigen</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Visit our website!</source>
        <translation>Besuchen Sie unsere Website!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print your shopping list or recipe</source>
        <translation>Ihre Einkaufsliste oder Ihr Rezept drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy your shopping list or recipe to clipboard</source>
        <translation>Ihre Einkaufsliste oder Ihr Rezept in die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <location filename="../src/list/todays_list.cpp" line="+141"/>
        <source>Check %1</source>
        <translation>%1 abhaken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Uncheck %1</source>
        <translation>Haken bei %1 entfernen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Mark Bought %1</source>
        <translation>%1 als gekauft markieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unmark Bought %1</source>
        <translation>Gekauft-Markierung von %1 entfernen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove Bought Entries</source>
        <translation>Gekaufte Einträge entfernen</translation>
    </message>
    <message>
        <location line="+40"/>
        <location line="+20"/>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Modify %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Get Ingredient List</source>
        <translation>Zutatenliste holen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Set Amount %1</source>
        <translation>Menge von %1 angeben</translation>
    </message>
    <message>
        <location filename="../src/sharing/list_edits.cpp" line="+81"/>
        <source>Sync</source>
        <translation>Abgleich</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/qt/main.cpp" line="+53"/>
        <source>Provendle! keeps a household&apos;s catalogue of shopping items by category and builds from it the list to take to the shop.

For testing only, the environment variable PROVENDLE_PHONE_ADDRESS=127.0.0.1 makes File &gt; Send List to Phone listen on and show that loopback address alone, instead of the computer&apos;s local network address. PROVENDLE_TEST_CONTROL=SOCKET makes the program take a few commands on that local socket, for whole-program checks where no input can be given (a headless Wayland compositor).</source>
        <translation>Provendle! führt den Katalog der Einkäufe eines Haushalts nach Kategorien und stellt daraus die Liste für den Einkauf zusammen.

Nur zum Testen: Die Umgebungsvariable PROVENDLE_PHONE_ADDRESS=127.0.0.1 lässt Datei &gt; Liste ans Handy senden nur auf dieser Loopback-Adresse lauschen und nur sie zeigen statt der Adresse des Computers im lokalen Netz. PROVENDLE_TEST_CONTROL=SOCKET lässt das Programm auf diesem lokalen Socket einige Befehle annehmen, für Prüfungen des ganzen Programms, bei denen keine Eingabe möglich ist (ein Wayland-Compositor ohne Bildschirm).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: takes no arguments other than the options of --help.</source>
        <translation>%1: nimmt keine Argumente außer den Optionen von --help.</translation>
    </message>
</context>
<context>
    <name>pv::qt::HelpWindow</name>
    <message>
        <location filename="../src/qt/help_window.cpp" line="+43"/>
        <location line="+119"/>
        <source>Provendle! Help</source>
        <translation>Provendle!-Hilfe</translation>
    </message>
    <message>
        <location line="-108"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Show the contents of the help</source>
        <translation>Das Inhaltsverzeichnis der Hilfe zeigen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text on this page</source>
        <translation>Text auf dieser Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Previous</source>
        <translation>Vorheriges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Next</source>
        <translation>Nächstes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close the find bar</source>
        <translation>Die Suchleiste schließen</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>pv::qt::MainWindow</name>
    <message>
        <location filename="../src/qt/main_window.cpp" line="+203"/>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line items</source>
        <translation>Artikel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s list</source>
        <translation>Heutige Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Recipes</source>
        <translation>Vorhandene Rezepte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipe notes</source>
        <translation>Rezeptnotizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item being edited</source>
        <translation>Artikel in Bearbeitung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recipe collection</source>
        <translation>Rezeptsammlung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>More toolbar buttons</source>
        <translation>Weitere Schaltflächen der Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No categories yet.
Items &gt; New Category makes the first one.</source>
        <translation>Noch keine Kategorien.
Artikel &gt; Neue Kategorie legt die erste an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click a category below to see its items.</source>
        <translation>Klicken Sie unten auf eine Kategorie, um ihre Artikel zu sehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No items in this category yet.
Items &gt; New Item adds one.</source>
        <translation>Noch keine Artikel in dieser Kategorie.
Artikel &gt; Neuer Artikel fügt einen hinzu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Today&apos;s list is empty.
Double-click an item to put it on the list.</source>
        <translation>Die heutige Liste ist leer.
Ein Doppelklick auf einen Artikel setzt ihn auf die Liste.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No recipes yet.
Recipes &gt; New Recipe keeps today&apos;s list as one.</source>
        <translation>Noch keine Rezepte.
Rezepte &gt; Neues Rezept speichert die heutige Liste als eines.</translation>
    </message>
    <message>
        <location line="+192"/>
        <source>The command could not be completed.</source>
        <translation>Der Befehl konnte nicht ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>pv::qt::NotesEditor</name>
    <message>
        <location filename="../src/qt/notes_editor.cpp" line="+154"/>
        <source>Select a recipe to read or write its notes.</source>
        <translation>Wählen Sie ein Rezept, um seine Notizen zu lesen oder zu schreiben.</translation>
    </message>
</context>
<context>
    <name>pv::qt::PhoneDialog</name>
    <message>
        <location filename="../src/qt/phone_dialog.cpp" line="+93"/>
        <source>Send List to Phone</source>
        <translation>Liste ans Handy senden</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>The list could not be served: no free port was found.</source>
        <translation>Die Liste konnte nicht bereitgestellt werden: Es wurde kein freier Port gefunden.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Address</source>
        <translation>Neue Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Serve the list at a new secret address: a phone that had the old one no longer reaches it</source>
        <translation>Die Liste unter einer neuen geheimen Adresse bereitstellen: Ein Handy mit der alten Adresse erreicht sie nicht mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stop Serving</source>
        <translation>Bereitstellung beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Testing address (PROVENDLE_PHONE_ADDRESS): the list is served on this computer only, until you stop serving it.</source>
        <translation>Testadresse (PROVENDLE_PHONE_ADDRESS): Die Liste ist nur auf diesem Computer abrufbar, bis Sie die Bereitstellung beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the code with the phone&apos;s camera, on the same network as this computer. The list is served until you stop serving it, with this box closed too; what you strike on the phone is marked bought here.</source>
        <translation>Scannen Sie den Code mit der Kamera des Handys, im selben Netz wie dieser Computer. Die Liste ist abrufbar, bis Sie die Bereitstellung beenden, auch wenn dieses Fenster geschlossen ist; was Sie auf dem Handy durchstreichen, wird hier als gekauft markiert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No local network was found: the address below works on this computer only. The list is served until you stop serving it.</source>
        <translation>Es wurde kein lokales Netz gefunden: Die Adresse unten funktioniert nur auf diesem Computer. Die Liste ist abrufbar, bis Sie die Bereitstellung beenden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Port %1, this list&apos;s own, is in use by another program: the list has a new address, which the phone must be given again.</source>
        <translation>Port %1, der Port dieser Liste, wird von einem anderen Programm verwendet: Die Liste hat eine neue Adresse, die dem Handy erneut gegeben werden muss.</translation>
    </message>
</context>
<context>
    <name>pv::qt::PrintPreviewDialog</name>
    <message>
        <location filename="../src/qt/print_preview.cpp" line="+113"/>
        <location line="+210"/>
        <location line="+31"/>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <location line="-220"/>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Whole Page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The printout could not be printed on %1.</source>
        <translation>Der Ausdruck konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>pv::qt::ShareListDialog</name>
    <message>
        <location filename="../src/qt/share_list_dialog.cpp" line="+31"/>
        <location line="+58"/>
        <source>Share List</source>
        <translation>Liste teilen</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>%1 is reached by plain http: the password and the list would cross the network unencrypted, readable by anyone on the way.

Connect to it all the same?</source>
        <translation>%1 wird über einfaches http erreicht: Das Passwort und die Liste gingen unverschlüsselt durchs Netz, lesbar für jeden auf dem Weg.

Trotzdem verbinden?</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&amp;Keep the password in the desktop&apos;s keyring</source>
        <translation>Passwort im &amp;Schlüsselbund der Arbeitsumgebung speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Shopping</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Server &amp;address:</source>
        <translation>Server-&amp;Adresse:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Task list:</source>
        <translation>Aufgaben&amp;liste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Name of the new list:</source>
        <translation>&amp;Name der neuen Liste:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Share</source>
        <translation>&amp;Teilen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Not connected: plain http was not allowed.</source>
        <translation>Nicht verbunden: Einfaches http wurde nicht zugelassen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sharing is not available.</source>
        <translation>Teilen ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Connecting to %1…</source>
        <translation>Verbindung zu %1 wird hergestellt…</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>A new task list</source>
        <translation>Eine neue Aufgabenliste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected. The account has no task lists yet.</source>
        <translation>Verbunden. Das Konto hat noch keine Aufgabenlisten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connected.</source>
        <translation>Verbunden.</translation>
    </message>
</context>
<context>
    <name>pv::qt::ShopOrderDialog</name>
    <message>
        <location filename="../src/qt/shop_order_dialog.cpp" line="+48"/>
        <source>&amp;Shop:</source>
        <translation>&amp;Laden:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Re&amp;name...</source>
        <translation>Umbe&amp;nennen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>De&amp;lete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy Order From...</source>
        <translation>Reihenfolge &amp;kopieren von...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Add Shop</source>
        <translation>Laden hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name of the new shop:</source>
        <translation>Name des neuen Ladens:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename Shop</source>
        <translation>Laden umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New name of the shop:</source>
        <translation>Neuer Name des Ladens:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Delete Shop</source>
        <translation>Laden löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the shop %1 and its order?</source>
        <translation>Den Laden %1 und seine Reihenfolge löschen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Copy Order From</source>
        <translation>Reihenfolge kopieren von</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Give this shop the order of:</source>
        <translation>Diesem Laden die Reihenfolge geben von:</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+103"/>
        <source>Shop Order</source>
        <translation>Laden-Reihenfolge</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The order you walk through the shop. Drag a category, or use Move Up and Move Down (Alt+Up, Alt+Down).</source>
        <translation>Die Reihenfolge, in der Sie durch den Laden gehen. Ziehen Sie eine Kategorie, oder nehmen Sie Nach oben und Nach unten (Alt+Pfeil nach oben, Alt+Pfeil nach unten).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+Up</source>
        <translation>Alt+Pfeil nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alt+Down</source>
        <translation>Alt+Pfeil nach unten</translation>
    </message>
</context>
</TS>
