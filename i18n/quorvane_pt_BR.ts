<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Enviar e-mail ao suporte</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane versão 1.0</translation>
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
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Sobre o Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Mais configurações</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Preço de abertura</translation>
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
        <translation>Perda</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Alavancagem</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lotes</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Coeficiente</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Comissão</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Valor do pip</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Lucro em pips</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Perda em pips</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Relação lucro / perda</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Coeficiente de pips</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Tamanho do lote</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome do modelo</translation>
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
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>Ir para %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>Enviar e-mail para %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>Erro de COMPRA</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>Erro de VENDA</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>O Take Profit deve ser maior que o preço de abertura</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>O Take Profit deve ser menor que o preço de abertura</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>O Stop Loss deve ser menor que o preço de abertura</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>O Stop Loss deve ser maior que o preço de abertura</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Editar modelos...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>“Sempre visível” não está disponível nesta área de trabalho</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Não foi possível salvar o relatório em %1: %2</translation>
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
        <translation>Abertura</translation>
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
        <translation>Perda</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Alavanc.</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salv.</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;Sobre a calculadora...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Nenhum valor mudou</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Mais configurações fechadas</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Mais configurações abertas</translation>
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
        <translation>Preço de abertura</translation>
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
        <translation>Quantidade de lotes</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Alavancagem</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Salvar todas as informações</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Ativar/desativar sempre visível</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Calcular (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Limpar os campos</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Mostrar/ocultar mais configurações</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Comprar (posição comprada)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Vender (posição vendida)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Modelos</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Alavanc.:</translation>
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
        <translation>Comissão:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Perda:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Lucro:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar modelo</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>não é possível gravar</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>não é possível gravar no disco</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>não é possível fechar</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>a pasta %1 não existe e não pode ser criada: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>não é possível abrir</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>não é possível examinar</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>não é possível ler</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>não é possível seguir o link</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>não é possível criar um arquivo temporário ao lado</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>não é possível substituir o arquivo</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>não é possível criar</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>não é possível abrir para gravação</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>não é possível desfazer uma gravação que falhou</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>outro processo está salvando o arquivo e não terminou em %1 segundos</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>não é possível criar o arquivo de bloqueio %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>o arquivo de bloqueio %1 continua sendo substituído</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>não é possível gravar o arquivo de bloqueio %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>não é possível bloqueá-lo: a pasta não aceita bloqueios e não é possível criar o arquivo de bloqueio %1</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(ou ficou para trás um arquivo de bloqueio %1; remova-o se nenhuma calculadora estiver salvando)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Alavanc.:</translation>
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
        <translation>Comissão:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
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
        <translation>Perda:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Lucro:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Novo modelo</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>O Quorvane precisa de uma sessão de área de trabalho para mostrar a janela: inicie-o a partir de uma área de trabalho gráfica ou execute-o com xvfb-run.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>O Quorvane não consegue acessar a tela da sessão de área de trabalho: inicie-o a partir de uma área de trabalho gráfica ou execute-o com xvfb-run.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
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
        <translation>Comissão:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Dias:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Valor pip:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Pips lucro:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Pips perda:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Relação L/P:</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: maior que %2 MiB, o máximo que um arquivo de modelos pode ter</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: há um byte nulo entre as linhas, portanto não é um arquivo de texto</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: não contém nenhuma linha de modelo</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: o modelo %2 contém uma quebra de linha ou um byte nulo e não pode ser salvo</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>O arquivo de modelos %1 não pode ser usado (%2).

Ele foi mantido sem alterações e os modelos padrão estão em uso.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>%1 foi alterado por outro programa enquanto a calculadora estava aberta. Essa versão foi guardada como %2.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>O arquivo de modelos que esta sessão não pôde usar foi guardado como %1.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 agora contém os modelos desta sessão.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Não foi possível salvar os modelos em %1: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: não resta nenhum nome livre para uma cópia</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>Não foi possível criar o arquivo de modelos %1 (%2).

Os modelos padrão estão em uso; a calculadora tentará salvá-los de novo ao ser fechada.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>ele é somente leitura (o dono não pode gravá-lo), por isso não foi substituído</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Os modelos desta sessão foram guardados em %1.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Por lucro</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Por perda</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Tipo de cálculo</translation>
    </message>
</context>
</TS>
