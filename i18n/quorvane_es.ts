<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Enviar un correo al soporte</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane versión 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2025-2026 Brindlecove</source>
        <translation>Copyright (C) 2025-2026 Brindlecove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Más ajustes</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Precio de apertura</translation>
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
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Apalancamiento</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Valor del pip</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Ganancia en pips</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Pérdida en pips</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Ratio ganancia / pérdida</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Coeficiente de pips</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Tamaño del lote</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Ir a %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Escribir a %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Error de COMPRA</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Error de VENTA</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>El Take Profit debe ser mayor que el precio de apertura</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>El Take Profit debe ser menor que el precio de apertura</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>El Stop Loss debe ser menor que el precio de apertura</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>El Stop Loss debe ser mayor que el precio de apertura</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Editar plantillas...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>«Siempre visible» no está disponible en este escritorio</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>No se pudo guardar el informe en %1: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lotes</translation>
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
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Apalanc.</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Encima</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Grab.</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;Acerca de la calculadora...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Ningún valor ha cambiado</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Más ajustes cerrado</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Más ajustes abierto</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Modo de cálculo inteligente</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Precio de apertura</translation>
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
        <translation>Número de lotes</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Apalancamiento</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Guardar toda la información</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Activar/desactivar siempre visible</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Calcular (Intro)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Borrar los campos</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Mostrar/ocultar más ajustes</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Comprar (posición larga)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Vender (posición corta)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>EditTemplate</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Apalanc.:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lotes:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coeficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coef. pips:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Tam. lote:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Clonar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Pérdida:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>no se puede volcar al disco</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>no se puede cerrar</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>la carpeta %1 no existe y no se puede crear: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>no se puede examinar</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>no se puede seguir el enlace</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>no se puede crear un archivo temporal junto a él</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>no se puede reemplazar el archivo</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>no se puede abrir para escribir</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>no se puede deshacer un añadido fallido</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>otro proceso lo está guardando y no terminó en %1 segundos</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>su archivo de bloqueo %1 se reemplaza una y otra vez</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>no se puede escribir su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>no se puede bloquear: su carpeta no admite bloqueos y no se puede crear su archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(o quedó un archivo de bloqueo %1; elimínelo si ninguna calculadora está guardando)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>NewTemplate</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Apalanc.:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lotes:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Coeficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Coef. pips:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Tam. lote:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Pérdida:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Ganancia:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane necesita una sesión de escritorio para mostrar su ventana: inícielo desde un escritorio gráfico o ejecútelo con xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane no puede acceder a la pantalla de la sesión de escritorio: inícielo desde un escritorio gráfico o ejecútelo con xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Coeficiente:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Días:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Valor pip:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Pips gan.:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Pips pérd.:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Ratio G/P:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Coef. pips:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Tam. lote:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: mayor de %2 MiB, el máximo que admite un archivo de plantillas</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: hay un byte nulo entre sus líneas, así que no es un archivo de texto</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: no contiene ninguna línea de plantilla</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: la plantilla %2 contiene un salto de línea o un byte nulo y no se puede guardar</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>El archivo de plantillas %1 no se puede usar (%2).

Se ha conservado sin cambios y se usan las plantillas predeterminadas.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 fue modificado por otro programa mientras la calculadora estaba abierta. Esa versión se ha guardado como %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>El archivo de plantillas que esta sesión no pudo usar se ha guardado como %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 contiene ahora las plantillas de esta sesión.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>No se pudieron guardar las plantillas en %1: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: no queda ningún nombre libre para una copia</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>No se pudo crear el archivo de plantillas %1 (%2).

Se usan las plantillas predeterminadas; la calculadora intentará guardarlas de nuevo al cerrarse.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>es de solo lectura (su propietario no puede escribir en él), así que no se ha reemplazado</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Las plantillas de esta sesión se guardaron en %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Por ganancia</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Por pérdida</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Tipo de cálculo</translation>
    </message>
</context>
</TS>
