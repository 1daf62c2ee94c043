<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane, версия 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2025-2026 Brindlecove</source>
        <translation>Copyright (C) 2025-2026 Brindlecove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Сайт</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>О программе Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Цена открытия</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Стоп-лосс</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Тейк-профит</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Убыток</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Плечо</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Лоты</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Коэффициент</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Комиссия</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Своп</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дни</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Цена пункта</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Прибыль в пунктах</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Убыток в пунктах</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Соотношение прибыль / убыток</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Коэффициент пунктов</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Размер лота</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Имя шаблона</translation>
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
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Перейти: %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Написать: %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Ошибка ПОКУПКИ</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Ошибка ПРОДАЖИ</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Тейк-профит должен быть выше цены открытия</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Тейк-профит должен быть ниже цены открытия</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Стоп-лосс должен быть ниже цены открытия</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Стоп-лосс должен быть выше цены открытия</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Изменить шаблоны...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>Режим «поверх всех окон» недоступен в этой среде</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Сохранение отчёта</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Не удалось сохранить отчёт в %1: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Лоты</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Стоп-лосс</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Тейк-профит</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Убыток</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Плечо</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Поверх</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Покупка</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сбр.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохр.</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;О калькуляторе...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Ни одно значение не изменилось</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Дополнительные параметры закрыты</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Дополнительные параметры открыты</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Умный режим расчёта</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Цена открытия</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Стоп-лосс</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Тейк-профит</translation>
    </message>
    <message>
        <source>Quantity lots</source>
        <translation>Количество лотов</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Плечо</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Убыток</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Прибыль</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Сохранить все данные</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Поверх всех окон: вкл./выкл.</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Рассчитать (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Очистить поля</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Показать/скрыть доп. параметры</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Купить (лонг)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Продать (шорт)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>EditTemplate</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Плечо:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Лоты:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Коэфф.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Комиссия:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Своп:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дни:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Коэфф. п.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Размер лота:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Копия</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Убыток:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Прибыль:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Изменение шаблона</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>ошибка записи</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>не удалось сбросить данные на диск</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>не удалось закрыть</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не является папкой</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>папка %1 не существует и не может быть создана: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>папка %1 не существует</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>не удалось открыть</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>не удалось получить сведения</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>не удалось перейти по ссылке</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>не удалось создать рядом временный файл</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>не удалось заменить файл</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>не удалось создать</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>не удалось открыть для записи</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>не удалось отменить неудачное дописывание</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>другой процесс сохраняет его и не закончил за %1 с</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>не удалось создать его файл блокировки %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>его файл блокировки %1 постоянно заменяется</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>не удалось записать его файл блокировки %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>не удалось заблокировать: папка не поддерживает блокировки, а файл блокировки %1 создать не удалось</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(или остался файл блокировки %1; удалите его, если ни один калькулятор не сохраняет)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>NewTemplate</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Плечо:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Лоты:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Коэфф.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Комиссия:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Своп:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дни:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Коэфф. п.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Размер лота:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Убыток:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Прибыль:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane нужен графический сеанс, чтобы показать окно: запустите его из графического рабочего стола или через xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane не может подключиться к дисплею графического сеанса: запустите его из графического рабочего стола или через xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Коэфф.:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Комиссия:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Своп:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Дни:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Цена п.:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Прибыль, п.:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Убыток, п.:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Приб./убыток:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Коэфф. п.:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Размер лота:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: больше %2 МиБ — предельного размера файла шаблонов</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: между строками стоит нулевой байт, значит это не текстовый файл</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: нет ни одной строки шаблона</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: шаблон %2 содержит перевод строки или нулевой байт и не может быть сохранён</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>Файл шаблонов %1 не может быть использован (%2).

Он оставлен без изменений, используются шаблоны по умолчанию.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 был изменён другой программой, пока калькулятор был открыт. Та версия сохранена как %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Файл шаблонов, который не удалось использовать в этом сеансе, сохранён как %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>Теперь %1 содержит шаблоны этого сеанса.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Не удалось сохранить шаблоны в %1: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: не осталось свободного имени для копии</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Не удалось создать файл шаблонов %1 (%2).

Используются шаблоны по умолчанию; калькулятор снова попытается сохранить их при закрытии.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>он доступен только для чтения (владелец не может в него писать), поэтому не заменён</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Шаблоны этого сеанса сохранены в %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>По прибыли</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>По убытку</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Вариант расчёта</translation>
    </message>
</context>
</TS>
