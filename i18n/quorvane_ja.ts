<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>サポートにメールを送る</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane バージョン 1.0</translation>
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
        <translation>サポート</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Quorvane について</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>建値</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>損切り</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>利確</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>レバレッジ</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>係数</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>手数料</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>日数</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>1 pipの価値</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>利益 (pips)</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>損失 (pips)</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>損益比</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>pips係数</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>ロットサイズ</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>テンプレート名</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>%1 にメールを送る</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>買いエラー</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>売りエラー</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>利確は建値より高くしてください</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>利確は建値より低くしてください</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>損切りは建値より低くしてください</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>損切りは建値より高くしてください</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>テンプレートの編集...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>このデスクトップでは常に手前に表示できません</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>レポートの保存</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>レポートを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>ロット</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>建値</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>損切り</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>利確</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>レバレッジ</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>最前面</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>買い</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>売り</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>計算機について(&amp;A)...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>変更された値はありません</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>詳細設定を閉じました</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>詳細設定を開きました</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>スマート計算モード</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>建値</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>損切り</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>利確</translation>
    </message>
    <message>
        <source>Quantity lots</source>
        <translation>ロット数</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>レバレッジ</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>すべての情報を保存</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>常に手前に表示の切り替え</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>計算 (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>入力欄をクリア</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>詳細設定の表示/非表示</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>買い (ロング)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>売り (ショート)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>テンプレート</translation>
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
        <translation>新規</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>レバレッジ:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>ロット:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>係数:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> スワップ:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>pips係数:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>ロットサイズ:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>損失:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>利益:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>テンプレートの編集</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>書き込めません</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>ディスクに書き出せません</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>閉じられません</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>フォルダー %1 が存在せず、作成もできません: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>フォルダー %1 が存在しません</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>情報を取得できません</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>リンクをたどれません</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>隣に一時ファイルを作成できません</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>ファイルを置き換えられません</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>作成できません</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>書き込み用に開けません</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>失敗した追記を取り消せません</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>別のプロセスが保存中で、%1 秒以内に終わりませんでした</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>ロックファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>ロックファイル %1 が繰り返し置き換えられます</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>ロックファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>ロックできません: フォルダーがロックに対応しておらず、ロックファイル %1 も作成できません</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(またはロックファイル %1 が残っています。保存中の計算機がなければ削除してください)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>レバレッジ:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>ロット:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>係数:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> スワップ:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>日数:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>pips係数:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>ロットサイズ:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>損失:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>利益:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新規テンプレート</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane のウィンドウを表示するにはデスクトップセッションが必要です。グラフィカルデスクトップから起動するか、xvfb-run で実行してください。
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane はデスクトップセッションのディスプレイに接続できません。グラフィカルデスクトップから起動するか、xvfb-run で実行してください。
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>係数:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>手数料:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>スワップ:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> 日数:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>1pip価値:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>利益pips:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>損失pips:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  損益比:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>pips係数:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>ロットサイズ:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: %2 MiB を超えています (テンプレートファイルの上限)</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: 行の間にヌルバイトがあるため、テキストファイルではありません</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: テンプレートの行がありません</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: テンプレート %2 に改行またはヌルバイトが含まれているため保存できません</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>テンプレートファイル %1 は使用できません (%2)。

ファイルはそのまま残し、既定のテンプレートを使用しています。</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>計算機を開いている間に %1 が別のプログラムで変更されました。その版は %2 として保存しました。</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>このセッションで使用できなかったテンプレートファイルは %1 として保存しました。</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 には現在このセッションのテンプレートが保存されています。</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>テンプレートを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: コピーに使える名前が残っていません</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>テンプレートファイル %1 を作成できませんでした (%2)。

既定のテンプレートを使用しています。計算機を閉じるときに再度保存を試みます。</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>読み取り専用 (所有者が書き込めない) のため、置き換えませんでした</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>このセッションのテンプレートは %1 に保存しました。</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>利益から</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>損失から</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>計算方法</translation>
    </message>
</context>
</TS>
