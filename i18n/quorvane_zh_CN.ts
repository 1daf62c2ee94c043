<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>发送邮件给技术支持</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane 版本 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2025-2026 Brindlecove</source>
        <translation>Copyright (C) 2025-2026 Brindlecove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>关于 Quorvane</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>更多设置</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>开仓价</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>止损</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>止盈</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>亏损</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>盈利</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>杠杆</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>窗口置顶</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>佣金</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>隔夜利息</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>每点价值</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>盈利点数</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>亏损点数</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>盈亏比</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>点数系数</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>合约大小</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>模板名称</translation>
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
        <translation>最小化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>转到 %1</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>发送邮件至 %1</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>买入错误</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>卖出错误</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>止盈价必须高于开仓价</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>止盈价必须低于开仓价</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>止损价必须低于开仓价</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>止损价必须高于开仓价</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>编辑模板...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>此桌面不支持窗口置顶</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>保存报告</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>无法将报告保存到 %1：%2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>开仓价</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>止损</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>止盈</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>亏损</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>盈利</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>杠杆</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>通用模式</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>关于计算器(&amp;A)...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>没有数值改变</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>更多设置已关闭</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>更多设置已打开</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>智能计算模式</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>开仓价</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>止损</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>止盈</translation>
    </message>
    <message>
        <source>Quantity lots</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>杠杆</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>亏损</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>盈利</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>保存全部信息</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>切换窗口置顶</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>计算 (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>清空输入框</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>显示/隐藏更多设置</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>买入 (做多)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>卖出 (做空)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>模板</translation>
    </message>
</context>
<context>
    <name>EditTemplate</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>杠杆：</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>手数：</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>系数：</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>佣金：</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> 隔夜利息：</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天数：</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>点数系数：</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>合约大小：</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>亏损：</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>盈利：</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>编辑模板</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>无法写入磁盘</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>无法关闭</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>文件夹 %1 不存在且无法创建：%2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>无法检查</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>无法跟随链接</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>无法在其旁边创建临时文件</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>无法替换文件</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>无法创建</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>无法以写入方式打开</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>无法撤销失败的追加写入</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>另一个进程正在保存它，%1 秒内未完成</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>无法创建其锁文件 %1</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>其锁文件 %1 不断被替换</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>无法写入其锁文件 %1</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>无法加锁：其文件夹不支持锁，且无法创建其锁文件 %1</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>（或者锁文件 %1 遗留未删；如果没有计算器正在保存，请删除它）</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>文件为只读</translation>
    </message>
</context>
<context>
    <name>NewTemplate</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>杠杆：</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>手数：</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>系数：</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>佣金：</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> 隔夜利息：</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>天数：</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>点数系数：</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>合约大小：</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>亏损：</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>盈利：</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane 需要桌面会话才能显示窗口：请从图形桌面启动，或使用 xvfb-run 运行。
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane 无法连接到桌面会话的显示：请从图形桌面启动，或使用 xvfb-run 运行。
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>系数：</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>佣金：</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>隔夜利息：</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> 天数：</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>每点价值：</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>盈利点数：</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>亏损点数：</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  盈亏比：</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>点数系数：</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>合约大小：</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>编辑...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1：大于 %2 MiB，超出模板文件的上限</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1：行之间有零字节，因此不是文本文件</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1：不含任何模板行</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1：模板 %2 含有换行符或零字节，无法保存</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>无法使用模板文件 %1（%2）。

该文件保持不变，当前使用默认模板。</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>计算器打开期间，%1 被其他程序修改。该版本已保存为 %2。</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>本次会话无法使用的模板文件已保存为 %1。</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 现在保存的是本次会话的模板。</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>无法将模板保存到 %1：%2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: 没有可用于副本的文件名</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>无法创建模板文件 %1（%2）。

当前使用默认模板；计算器关闭时会再次尝试保存。</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>它为只读（其所有者无写权限），因此未被替换</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>本次会话的模板已保存在 %1。</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>按盈利</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>按亏损</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>计算方式</translation>
    </message>
</context>
</TS>
