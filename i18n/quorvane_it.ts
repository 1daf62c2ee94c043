<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Invia un&apos;e-mail all&apos;assistenza</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane versione 1.0</translation>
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
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Informazioni su Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Prezzo di apertura</translation>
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
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Leva</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lotti</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coefficiente</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Commissione</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Valore del pip</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Profitto in pip</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Perdita in pip</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Rapporto profitto / perdita</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Coefficiente pip</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Dimensione del lotto</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome del modello</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Vai a %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Scrivi a %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Errore ACQUISTO</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Errore VENDITA</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Il Take Profit deve essere superiore al prezzo di apertura</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Il Take Profit deve essere inferiore al prezzo di apertura</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Lo Stop Loss deve essere inferiore al prezzo di apertura</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Lo Stop Loss deve essere superiore al prezzo di apertura</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Modifica modelli...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>«Sempre in primo piano» non è disponibile su questo desktop</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Salva rapporto</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Impossibile salvare il rapporto in %1: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Calcola</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lotti</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Apertura</translation>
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
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Leva</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Universale</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Sopra</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquisto</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vendita</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;Informazioni sulla calcolatrice...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Nessun valore modificato</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Altre impostazioni chiuse</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Altre impostazioni aperte</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Modalità di calcolo intelligente</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Prezzo di apertura</translation>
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
        <translation>Numero di lotti</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Leva</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitto</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Salva tutte le informazioni</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Attiva/disattiva primo piano</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Calcola (Invio)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Svuota i campi</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Mostra/nascondi altre impostazioni</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Acquista (posizione lunga)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Vendi (posizione corta)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Modelli</translation>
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
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Leva:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lotti:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coefficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coeff. pip:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Dim. lotto:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Perdita:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Profitto:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifica modello</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>impossibile scrivere</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>impossibile scrivere su disco</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>impossibile chiudere</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>la cartella %1 non esiste e non può essere creata: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la cartella %1 non esiste</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>impossibile aprire</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>impossibile esaminare</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>impossibile leggere</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>impossibile seguire il collegamento</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>impossibile creare un file temporaneo accanto</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>impossibile sostituire il file</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>impossibile creare</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>impossibile aprire in scrittura</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>impossibile annullare un&apos;aggiunta non riuscita</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>un altro processo lo sta salvando e non ha finito entro %1 secondi</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>impossibile creare il suo file di blocco %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>il suo file di blocco %1 continua a essere sostituito</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>impossibile scrivere il suo file di blocco %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>impossibile bloccarlo: la sua cartella non supporta i blocchi e non è possibile creare il suo file di blocco %1</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(oppure è rimasto un file di blocco %1; eliminarlo se nessuna calcolatrice sta salvando)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Leva:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lotti:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coefficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Giorni:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coeff. pip:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Dim. lotto:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Perdita:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Profitto:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nuovo modello</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane ha bisogno di una sessione desktop per mostrare la sua finestra: avvialo da un desktop grafico o eseguilo con xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane non riesce a raggiungere il display della sessione desktop: avvialo da un desktop grafico o eseguilo con xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Coefficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Commissione:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Giorni:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Valore pip:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Pip profitto:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Pip perdita:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Rapporto P/P:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Coeff. pip:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Dim. lotto:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: più grande di %2 MiB, il massimo per un file di modelli</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: c&apos;è un byte nullo tra le righe, quindi non è un file di testo</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: non contiene alcuna riga di modello</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: il modello %2 contiene un a capo o un byte nullo e non può essere salvato</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>Il file dei modelli %1 non può essere usato (%2).

È stato lasciato invariato e sono in uso i modelli predefiniti.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 è stato modificato da un altro programma mentre la calcolatrice era aperta. Quella versione è stata conservata come %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Il file dei modelli che questa sessione non ha potuto usare è stato conservato come %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 ora contiene i modelli di questa sessione.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Impossibile salvare i modelli in %1: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: nessun nome libero per una copia</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Impossibile creare il file dei modelli %1 (%2).

Sono in uso i modelli predefiniti; la calcolatrice riproverà a salvarli alla chiusura.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>è di sola lettura (il proprietario non può scriverlo), quindi non è stato sostituito</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>I modelli di questa sessione sono stati conservati in %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Da profitto</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Da perdita</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Tipo di calcolo</translation>
    </message>
</context>
</TS>
