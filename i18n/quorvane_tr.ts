<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>About</name>
    <message>
        <source>Send email to support</source>
        <translation>Desteğe e-posta gönder</translation>
    </message>
    <message>
        <source>Quorvane Version 1.0</source>
        <translation>Quorvane Sürüm 1.0</translation>
    </message>
    <message>
        <source>Copyright (C) 2025-2026 Brindlecove</source>
        <translation>Copyright (C) 2025-2026 Brindlecove</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Quorvane Hakkında</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>More settings</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Açılış fiyatı</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Zarar Durdur</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Kâr Al</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Zarar</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Kâr</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Kaldıraç</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Şablonlar</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Katsayı</translation>
    </message>
    <message>
        <source>Commission</source>
        <translation>Komisyon</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>One pip</source>
        <translation>Pip değeri</translation>
    </message>
    <message>
        <source>Profit pips</source>
        <translation>Kâr (pip)</translation>
    </message>
    <message>
        <source>Loss pips</source>
        <translation>Zarar (pip)</translation>
    </message>
    <message>
        <source>Profit / Loss</source>
        <translation>Kâr / zarar oranı</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>Pips coefficient</source>
        <translation>Pip katsayısı</translation>
    </message>
    <message>
        <source>Size of lot</source>
        <translation>Lot büyüklüğü</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Şablon adı</translation>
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
        <translation>Simge durumuna küçült</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>CLink</name>
    <message>
        <source>Go to %1</source>
        <translation>%1 adresine git</translation>
    </message>
    <message>
        <source>E-mail %1</source>
        <translation>%1 adresine e-posta gönder</translation>
    </message>
</context>
<context>
    <name>CalcCore</name>
    <message>
        <source>BUY Error</source>
        <translation>ALIŞ hatası</translation>
    </message>
    <message>
        <source>SELL Error</source>
        <translation>SATIŞ hatası</translation>
    </message>
    <message>
        <source>Take Profit must be bigger then Current Position</source>
        <translation>Kâr Al, açılış fiyatından yüksek olmalıdır</translation>
    </message>
    <message>
        <source>Take Profit must be smaller then Current Position</source>
        <translation>Kâr Al, açılış fiyatından düşük olmalıdır</translation>
    </message>
    <message>
        <source>Stop Loss must be smaller then Current Position</source>
        <translation>Zarar Durdur, açılış fiyatından düşük olmalıdır</translation>
    </message>
    <message>
        <source>Stop Loss must be bigger then Current Position</source>
        <translation>Zarar Durdur, açılış fiyatından yüksek olmalıdır</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Edit template...</source>
        <translation>Şablonları düzenle...</translation>
    </message>
    <message>
        <source>Always on top is not available on this desktop</source>
        <translation>Her zaman üstte, bu masaüstünde kullanılamıyor</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap Makinesi</translation>
    </message>
    <message>
        <source>Save info</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2</source>
        <translation>Rapor %1 dosyasına kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Lots</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Open Pos</source>
        <translation>Açılış</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Zarar Durdur</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Kâr Al</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Zarar</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Kâr</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Kaldıraç</translation>
    </message>
    <message>
        <source>Universal Mode</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Üstte</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>&amp;About Calculator...</source>
        <translation>&amp;Hesap makinesi hakkında...</translation>
    </message>
    <message>
        <source>No figure changed</source>
        <translation>Hiçbir değer değişmedi</translation>
    </message>
    <message>
        <source>More settings closed</source>
        <translation>Diğer ayarlar kapandı</translation>
    </message>
    <message>
        <source>More settings open</source>
        <translation>Diğer ayarlar açıldı</translation>
    </message>
</context>
<context>
    <name>CalculatorToolTips</name>
    <message>
        <source>Smart calculate mode</source>
        <translation>Akıllı hesaplama modu</translation>
    </message>
    <message>
        <source>Open position</source>
        <translation>Açılış fiyatı</translation>
    </message>
    <message>
        <source>Stop Loss</source>
        <translation>Zarar Durdur</translation>
    </message>
    <message>
        <source>Take Profit</source>
        <translation>Kâr Al</translation>
    </message>
    <message>
        <source>Quantity lots</source>
        <translation>Lot miktarı</translation>
    </message>
    <message>
        <source>Leverage</source>
        <translation>Kaldıraç</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Zarar</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Kâr</translation>
    </message>
    <message>
        <source>Save all info</source>
        <translation>Tüm bilgileri kaydet</translation>
    </message>
    <message>
        <source>Top / Non-top toggle</source>
        <translation>Üstte tut: aç/kapat</translation>
    </message>
    <message>
        <source>Calculate (Enter)</source>
        <translation>Hesapla (Enter)</translation>
    </message>
    <message>
        <source>Clear work&apos;s cells</source>
        <translation>Alanları temizle</translation>
    </message>
    <message>
        <source>Show / Hide more setting</source>
        <translation>Diğer ayarları göster/gizle</translation>
    </message>
    <message>
        <source>Buy lots</source>
        <translation>Al (uzun pozisyon)</translation>
    </message>
    <message>
        <source>Sell lots</source>
        <translation>Sat (kısa pozisyon)</translation>
    </message>
    <message>
        <source>Tmplates</source>
        <translation>Şablonlar</translation>
    </message>
</context>
<context>
    <name>EditTemplate</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Kaldıraç:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Katsayı:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Komisyon:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Gün:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Pip katsayı:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lot büyük.:</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Zarar:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Kâr:</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Şablonu düzenle</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>cannot write</source>
        <translation>yazılamıyor</translation>
    </message>
    <message>
        <source>cannot flush to disk</source>
        <translation>diske aktarılamıyor</translation>
    </message>
    <message>
        <source>cannot close</source>
        <translation>kapatılamıyor</translation>
    </message>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and cannot be created: %2</source>
        <translation>%1 klasörü yok ve oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>%1 klasörü yok</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>açılamıyor</translation>
    </message>
    <message>
        <source>cannot examine</source>
        <translation>incelenemiyor</translation>
    </message>
    <message>
        <source>cannot read</source>
        <translation>okunamıyor</translation>
    </message>
    <message>
        <source>cannot follow the link</source>
        <translation>bağlantı izlenemiyor</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it</source>
        <translation>yanında geçici dosya oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot replace the file</source>
        <translation>dosya değiştirilemiyor</translation>
    </message>
    <message>
        <source>cannot create</source>
        <translation>oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot open for writing</source>
        <translation>yazmak için açılamıyor</translation>
    </message>
    <message>
        <source>cannot take back a failed append</source>
        <translation>başarısız ekleme geri alınamıyor</translation>
    </message>
    <message>
        <source>another process is saving it and did not finish within %1 seconds</source>
        <translation>başka bir işlem onu kaydediyor ve %1 saniye içinde bitirmedi</translation>
    </message>
    <message>
        <source>cannot make its lock file %1</source>
        <translation>kilit dosyası %1 oluşturulamıyor</translation>
    </message>
    <message>
        <source>its lock file %1 keeps being replaced</source>
        <translation>kilit dosyası %1 sürekli değiştiriliyor</translation>
    </message>
    <message>
        <source>cannot write its lock file %1</source>
        <translation>kilit dosyası %1 yazılamıyor</translation>
    </message>
    <message>
        <source>cannot lock it: its folder has no locks, and cannot make its lock file %1</source>
        <translation>kilitlenemiyor: klasörü kilitleri desteklemiyor ve kilit dosyası %1 oluşturulamıyor</translation>
    </message>
    <message>
        <source>(or a lock file %1 was left behind; remove it if no calculator is saving)</source>
        <translation>(ya da geride bir kilit dosyası %1 kaldı; hiçbir hesap makinesi kaydetmiyorsa onu silin)</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>dosya salt okunur</translation>
    </message>
</context>
<context>
    <name>NewTemplate</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Leverage:</source>
        <translation>Kaldıraç:</translation>
    </message>
    <message>
        <source>Lots:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Coefficient:</source>
        <translation>Katsayı:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Komisyon:</translation>
    </message>
    <message>
        <source> Swap:</source>
        <translation> Swap:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Gün:</translation>
    </message>
    <message>
        <source>Pips coeff:</source>
        <translation>Pip katsayı:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lot büyük.:</translation>
    </message>
    <message>
        <source>Loss:</source>
        <translation>Zarar:</translation>
    </message>
    <message>
        <source>Profit:</source>
        <translation>Kâr:</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Yeni şablon</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Quorvane needs a desktop session to show its window: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane penceresini göstermek için bir masaüstü oturumuna ihtiyaç duyar: grafik bir masaüstünden başlatın ya da xvfb-run ile çalıştırın.
</translation>
    </message>
    <message>
        <source>Quorvane cannot reach the desktop session&apos;s display: start it from a graphical desktop, or run it under xvfb-run.
</source>
        <translation>Quorvane masaüstü oturumunun ekranına ulaşamıyor: grafik bir masaüstünden başlatın ya da xvfb-run ile çalıştırın.
</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Coefficient:</source>
        <translation>Katsayı:</translation>
    </message>
    <message>
        <source>Commission:</source>
        <translation>Komisyon:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Swap:</translation>
    </message>
    <message>
        <source> Days:</source>
        <translation> Gün:</translation>
    </message>
    <message>
        <source>One pip:</source>
        <translation>Pip değeri:</translation>
    </message>
    <message>
        <source>Profit pips:</source>
        <translation>Kâr pip:</translation>
    </message>
    <message>
        <source>Loss pips:</source>
        <translation>Zarar pip:</translation>
    </message>
    <message>
        <source>  Profit / Loss:</source>
        <translation>  Kâr/zarar:</translation>
    </message>
    <message>
        <source>Pips coeff.:</source>
        <translation>Pip katsayı:</translation>
    </message>
    <message>
        <source>Size of lot:</source>
        <translation>Lot büyük.:</translation>
    </message>
</context>
<context>
    <name>TemplateCombo</name>
    <message>
        <source>Edit...</source>
        <translation>Düzenle...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Dublicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Şablonlar</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>%1: larger than %2 MiB, the most a template file may hold</source>
        <translation>%1: %2 MiB&apos;tan büyük; bir şablon dosyası en fazla bu kadar olabilir</translation>
    </message>
    <message>
        <source>%1: a zero byte stands between its lines, so it is no text file</source>
        <translation>%1: satırları arasında sıfır baytı var, yani bir metin dosyası değil</translation>
    </message>
    <message>
        <source>%1: holds no template line</source>
        <translation>%1: hiç şablon satırı içermiyor</translation>
    </message>
    <message>
        <source>%1: template %2 holds a line break or a zero byte and cannot be stored</source>
        <translation>%1: %2. şablon satır sonu ya da sıfır baytı içeriyor ve kaydedilemiyor</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source>The template file %1 cannot be used (%2).

It was kept unchanged, and the default templates are in use.</source>
        <translation>%1 şablon dosyası kullanılamıyor (%2).

Dosya değiştirilmeden bırakıldı; varsayılan şablonlar kullanılıyor.</translation>
    </message>
    <message>
        <source>%1 was changed by another program while the calculator was open. That version was kept as %2.</source>
        <translation>Hesap makinesi açıkken %1 başka bir program tarafından değiştirildi. O sürüm %2 olarak saklandı.</translation>
    </message>
    <message>
        <source>The template file this session could not use was kept as %1.</source>
        <translation>Bu oturumun kullanamadığı şablon dosyası %1 olarak saklandı.</translation>
    </message>
    <message>
        <source>%1 now holds the templates of this session.</source>
        <translation>%1 artık bu oturumun şablonlarını içeriyor.</translation>
    </message>
    <message>
        <source>The templates could not be saved to %1: %2</source>
        <translation>Şablonlar %1 dosyasına kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>%1: no free name left for a copy</source>
        <translation>%1: kopya için boş ad kalmadı</translation>
    </message>
    <message>
        <source>The template file %1 could not be created (%2).

The default templates are in use; the calculator tries again to save them when it is closed.</source>
        <translation>%1 şablon dosyası oluşturulamadı (%2).

Varsayılan şablonlar kullanılıyor; hesap makinesi kapanırken onları yeniden kaydetmeyi deneyecek.</translation>
    </message>
    <message>
        <source>it is read-only (its owner may not write it), so it was not replaced</source>
        <translation>salt okunur (sahibi yazamaz), bu yüzden değiştirilmedi</translation>
    </message>
    <message>
        <source>The templates of this session were kept in %1.</source>
        <translation>Bu oturumun şablonları %1 dosyasında saklandı.</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Profit version</source>
        <translation>Kâra göre</translation>
    </message>
    <message>
        <source>Loss version</source>
        <translation>Zarara göre</translation>
    </message>
    <message>
        <source>Version calculate</source>
        <translation>Hesaplama türü</translation>
    </message>
</context>
</TS>
