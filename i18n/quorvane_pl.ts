<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Wyślij e-mail do pomocy technicznej</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane wersja 1.0</translation>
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
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>O programie Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Więcej ustawień</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Cena otwarcia</translation>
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
        <translation>Strata</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zysk</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Dźwignia</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Loty</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Prowizja</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Wartość pipsa</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Zysk w pipsach</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Strata w pipsach</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Stosunek zysku do straty</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Współczynnik pipsów</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Wielkość lota</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nazwa szablonu</translation>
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
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Przejdź do: %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Napisz do: %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Błąd KUPNA</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Błąd SPRZEDAŻY</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Take Profit musi być wyższy niż cena otwarcia</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Take Profit musi być niższy niż cena otwarcia</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Stop Loss musi być niższy niż cena otwarcia</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Stop Loss musi być wyższy niż cena otwarcia</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Edytuj szablony...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>Opcja „Zawsze na wierzchu” nie jest dostępna na tym pulpicie</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Zapis raportu</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Nie można zapisać raportu w %1: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Oblicz</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Loty</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Otwarcie</translation>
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
        <translation>Strata</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zysk</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Dźwignia</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Uniwersalny</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Na wierzchu</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapis</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;O kalkulatorze...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Żadna wartość się nie zmieniła</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Więcej ustawień zamknięte</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Więcej ustawień otwarte</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Inteligentny tryb obliczeń</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Cena otwarcia</translation>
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
        <translation>Liczba lotów</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Dźwignia</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zysk</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Zapisz wszystkie dane</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Na wierzchu: włącz/wyłącz</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Oblicz (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Wyczyść pola</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Pokaż/ukryj więcej ustawień</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Kupno (pozycja długa)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Sprzedaż (pozycja krótka)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Szablony</translation>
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
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Dźwignia:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Loty:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Współcz.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Prowizja:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Wsp. pipsów:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Wielk. lota:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Klonuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Strata:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Zysk:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edycja szablonu</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>nie można zapisać</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>nie można zapisać na dysk</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>nie można zamknąć</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest folderem</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>folder %1 nie istnieje i nie można go utworzyć: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>nie można otworzyć</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>nie można sprawdzić</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>nie można podążyć za dowiązaniem</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>nie można utworzyć obok pliku tymczasowego</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>nie można zastąpić pliku</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>nie można utworzyć</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>nie można otworzyć do zapisu</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>nie można cofnąć nieudanego dopisania</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>inny proces właśnie go zapisuje i nie skończył w ciągu %1 s</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>nie można utworzyć jego pliku blokady %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>jego plik blokady %1 jest ciągle zastępowany</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>nie można zapisać jego pliku blokady %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>nie można go zablokować: jego folder nie obsługuje blokad, a pliku blokady %1 nie można utworzyć</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(lub pozostał plik blokady %1; usuń go, jeśli żaden kalkulator nie zapisuje)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>plik jest tylko do odczytu</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Dźwignia:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Loty:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Współcz.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Prowizja:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dni:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Wsp. pipsów:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Wielk. lota:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Strata:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Zysk:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nowy szablon</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane potrzebuje sesji pulpitu, aby pokazać okno: uruchom go z pulpitu graficznego albo przez xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane nie może połączyć się z ekranem sesji pulpitu: uruchom go z pulpitu graficznego albo przez xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Współcz.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Prowizja:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Dni:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Wart. pipsa:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Pipsy zysku:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Pipsy straty:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Zysk/strata:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Wsp. pipsów:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Wielk. lota:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: większy niż %2 MiB, maksymalny rozmiar pliku szablonów</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: między wierszami jest bajt zerowy, więc to nie jest plik tekstowy</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: nie zawiera żadnego wiersza szablonu</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: szablon %2 zawiera znak nowego wiersza lub bajt zerowy i nie może zostać zapisany</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>Nie można użyć pliku szablonów %1 (%2).

Pozostawiono go bez zmian; używane są szablony domyślne.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 został zmieniony przez inny program, gdy kalkulator był otwarty. Tamta wersja została zachowana jako %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Plik szablonów, którego ta sesja nie mogła użyć, został zachowany jako %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 zawiera teraz szablony z tej sesji.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Nie można zapisać szablonów w %1: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: brak wolnej nazwy dla kopii</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Nie można utworzyć pliku szablonów %1 (%2).

Używane są szablony domyślne; kalkulator spróbuje zapisać je ponownie przy zamknięciu.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>jest tylko do odczytu (właściciel nie może go zapisywać), więc nie został zastąpiony</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Szablony z tej sesji zachowano w %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Wg zysku</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Wg straty</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Wariant obliczenia</translation>
    </message>
</context>
</TS>
