<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>E-Mail an den Support senden</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane Version 1.0</translation>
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
        <translation>Support</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Eröffnungskurs</translation>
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
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Pipwert</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Gewinn in Pips</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Verlust in Pips</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Chance-Risiko-Verhältnis</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Pip-Koeffizient</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Lotgröße</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Vorlagenname</translation>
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
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>E-Mail an %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>KAUF-Fehler</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>VERKAUF-Fehler</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Take Profit muss über dem Eröffnungskurs liegen</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Take Profit muss unter dem Eröffnungskurs liegen</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Stop Loss muss unter dem Eröffnungskurs liegen</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Stop Loss muss über dem Eröffnungskurs liegen</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Vorlagen bearbeiten...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>„Immer im Vordergrund“ ist auf diesem Desktop nicht verfügbar</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lots</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Einstieg</translation>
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
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Verkaufen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sich.</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;Über den Rechner...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Kein Wert geändert</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Weitere Einstellungen geschlossen</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Weitere Einstellungen geöffnet</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Intelligenter Rechenmodus</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Eröffnungskurs</translation>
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
        <translation>Anzahl Lots</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Hebel</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Alle Angaben speichern</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Immer im Vordergrund ein/aus</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Berechnen (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Eingabefelder leeren</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Weitere Einstellungen ein-/ausblenden</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Lots kaufen (Long)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Lots verkaufen (Short)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Vorlagen</translation>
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
        <translation>Neu</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Hebel:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lots:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Koeffizient:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Provision:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Pip-Koeff.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lotgröße:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Verlust:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>Schreiben auf den Datenträger nicht möglich</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>Schließen nicht möglich</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>der Ordner %1 existiert nicht und kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>Prüfen nicht möglich</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>dem Link kann nicht gefolgt werden</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>daneben kann keine temporäre Datei angelegt werden</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>die Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>Anlegen nicht möglich</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>Öffnen zum Schreiben nicht möglich</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>ein fehlgeschlagenes Anhängen kann nicht rückgängig gemacht werden</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>ein anderer Prozess speichert sie gerade und war nach %1 Sekunden nicht fertig</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>ihre Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>ihre Sperrdatei %1 wird immer wieder ersetzt</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>ihre Sperrdatei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>Sperren nicht möglich: ihr Ordner kennt keine Sperren, und die Sperrdatei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(oder eine Sperrdatei %1 ist liegen geblieben; löschen Sie sie, wenn kein Rechner gerade speichert)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Hebel:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lots:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Koeffizient:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Provision:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Pip-Koeff.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lotgröße:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Verlust:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Gewinn:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane braucht eine Desktop-Sitzung, um sein Fenster zu zeigen: Starten Sie es aus einer grafischen Arbeitsumgebung oder mit xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane erreicht die Anzeige der Desktop-Sitzung nicht: Starten Sie es aus einer grafischen Arbeitsumgebung oder mit xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Koeffizient:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Provision:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Tage:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Pipwert:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Gewinn-Pips:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Verlust-Pips:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  CRV:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Pip-Koeff.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lotgröße:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: größer als %2 MiB, das Höchstmaß einer Vorlagendatei</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: zwischen den Zeilen steht ein Null-Byte, es ist also keine Textdatei</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: enthält keine Vorlagenzeile</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: Vorlage %2 enthält einen Zeilenumbruch oder ein Null-Byte und kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>Die Vorlagendatei %1 kann nicht verwendet werden (%2).

Sie bleibt unverändert; die Standardvorlagen werden verwendet.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 wurde von einem anderen Programm geändert, während der Rechner geöffnet war. Diese Fassung wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Die Vorlagendatei, die diese Sitzung nicht verwenden konnte, wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 enthält jetzt die Vorlagen dieser Sitzung.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Die Vorlagen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: kein freier Name für eine Kopie übrig</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Die Vorlagendatei %1 konnte nicht angelegt werden (%2).

Die Standardvorlagen werden verwendet; der Rechner versucht beim Schließen erneut, sie zu speichern.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>sie ist schreibgeschützt (ihr Eigentümer darf nicht darauf schreiben) und wurde daher nicht ersetzt</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Die Vorlagen dieser Sitzung wurden in %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Nach Gewinn</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Nach Verlust</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Berechnungsart</translation>
    </message>
</context>
</TS>
