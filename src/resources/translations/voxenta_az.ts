<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="az">
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma xətası</translation>
    </message>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Məlumat ötürülməsi uğurla başa çatdı. Port : %1</translation>
    </message>
</context>
<context>
    <name>BaseCallerID</name>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açıla bilmir</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Naməlum xəta</translation>
    </message>
</context>
<context>
    <name>BaseDevice</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Porta keçid alınmadı </translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açıla bilmir</translation>
    </message>
</context>
<context>
    <name>BaseScale</name>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma xətası</translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Gözləmə vaxtı bitdi</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>Dəyər oxunmadı</translation>
    </message>
    <message>
        <source>Ölçülen değerler: Net=%1 , Dara=%2</source>
        <translation>Ölçülən dəyərlər: Net=%1 , Tara=%2</translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Məlumat ötürülməsi uğurla başa çatdı. Port : %1</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma xətası</translation>
    </message>
</context>
<context>
    <name>BluetoothPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açıla bilmir, xəta kodu %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Qoşulmayıb</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Cant open port</source>
        <translation>Port açıla bilmir</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma xətası</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Pul qutusu açıla bilmir</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Tranzaksiyanı başlatmaq mümkün olmadı</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>Tranzaksiya başladılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Xəta</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Write Ahead Log rejimini aktivləşdirmək mümkün olmadı. PRAGMA icra xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Write Ahead Log rejimini aktivləşdirmək mümkün olmadı. PRAGMA nəticəsini alma xətası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Write Ahead Log rejimini aktivləşdirmək mümkün olmadı. PRAGMA oxuma xətası</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Verilənlər bazasını açmaq mümkün olmadı</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Bağlantı açılarkən xəta baş verdi: </translation>
    </message>
    <message>
        <source>Connecting to database</source>
        <translation>Verilənlər bazasına qoşulur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to database.
%1
Try again?</source>
        <translation>Verilənlər bazasına qoşulmaq mümkün olmadı.
%1
Yenidən cəhd edilsin?</translation>
    </message>
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>Standart / Təyin edilmiş</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Təsdiq</translation>
    </message>
    <message>
        <source>Değer Giriniz :</source>
        <translation>Dəyəri daxil edin :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ləğv et</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>[Ləğv et] düyməsi imtina edir, [Enter] düyməsi təsdiqləyir</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Just</source>
        <translation>İndicə</translation>
    </message>
</context>
<context>
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Çap hazırlanır...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Lütfen yazıcıya kağıt yerleştirin !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Zəhmət olmasa, printerə kağız qoyun !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Printerə qoşulur (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Bağlantı qurulmadı</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Sətirlər hazırlanır...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Hazırdır!</translation>
    </message>
    <message>
        <source>Yazdırma başarısız oldu!</source>
        <translation>Çap alınmadı!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>Səhifə %1 çap olunur. (Cəmi:%2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>Səhifə %1 göndərildi. Çapı gözlənilir!</translation>
    </message>
</context>
<context>
    <name>IpPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açıla bilmir, xəta kodu %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Qoşulmayıb</translation>
    </message>
</context>
<context>
    <name>PrinterStarSp298</name>
    <message>
        <source>Kağıt</source>
        <translation>Kağız</translation>
    </message>
    <message>
        <source>Kağıt Yok!</source>
        <translation>Kağız yoxdur!</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Verilənlər anbarı</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Növ</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Müstəqil</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Əsas terminal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Use WAL Mode</source>
        <translation>WAL rejimindən istifadə et</translation>
    </message>
    <message>
        <source>Database IP</source>
        <translation>Verilənlər bazasının IP-si</translation>
    </message>
    <message>
        <source>Database Port</source>
        <translation>Verilənlər bazasının portu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>İstifadəçi adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifrə</translation>
    </message>
    <message>
        <source>Main IP</source>
        <translation>Əsas terminalın IP-si</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>Bu cihazın IP-si</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Bağlantını yoxla</translation>
    </message>
    <message>
        <source>Create Schema</source>
        <translation>Sxem yarat</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uğurlu</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Yoxlama uğurlu oldu!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Xəbərdarlıq</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Yoxlama uğursuz oldu!</translation>
    </message>
    <message>
        <source>The database was prepared but cannot be used.</source>
        <translation>Verilənlər bazası hazırlandı, lakin istifadə edilə bilmir.</translation>
    </message>
    <message>
        <source>There is no repository for these settings.</source>
        <translation>Bu tənzimləmələr üçün verilənlər anbarı yoxdur.</translation>
    </message>
    <message>
        <source>Schema created.</source>
        <translation>Sxem yaradıldı.</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açıla bilmir, xəta kodu %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No printer configured: &quot;printerModel&quot; is &quot;%1&quot;</source>
        <translation>Printer təyin edilməyib: &quot;printerModel&quot; dəyəri &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer port &quot;%1&quot; cannot be used</source>
        <translation>Printer portu &quot;%1&quot; istifadə edilə bilmir</translation>
    </message>
    <message>
        <source>The test page could not be printed on &quot;%1&quot;</source>
        <translation>Test səhifəsi &quot;%1&quot; üzərində çap edilə bilmədi</translation>
    </message>
    <message>
        <source>Test page printed on &quot;%1&quot;</source>
        <translation>Test səhifəsi &quot;%1&quot; üzərində çap edildi</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>--test-device needs one of: %1</source>
        <translation>--test-device bunlardan birini tələb edir: %1</translation>
    </message>
    <message>
        <source>No %1 configured: &quot;%2&quot; is &quot;%3&quot;</source>
        <translation>Təyin edilmiş %1 yoxdur: &quot;%2&quot; dəyəri &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açıla bilmir</translation>
    </message>
    <message>
        <source>The test page could not be printed on %1</source>
        <translation>Test səhifəsi %1 üzərində çap edilə bilmədi</translation>
    </message>
    <message>
        <source>Test page printed on %1</source>
        <translation>Test səhifəsi %1 üzərində çap edildi</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Tətbiqin yenilənmiş %1 versiyası tapıldı.
Yenilənmə edilsin?
Cari versiya %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Tətbiqin yenilənmiş (KRİTİK) %1 versiyası tapıldı.
Yenilənmə MÜTLƏQ edilməlidir.
İndi edilsin?
Cari versiya %2</translation>
    </message>
</context>
<context>
    <name>VFDIbmSurePos500</name>
    <message>
        <source>Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Sıfırlama və test siqnalı uğurla göndərildi. Port : %1</translation>
    </message>
</context>
<context>
    <name>VFDMPos</name>
    <message>
        <source>Kapatma Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Söndürmə siqnalı uğurla göndərildi. Port : %1</translation>
    </message>
</context>
<context>
    <name>VxContent</name>
    <message>
        <source>StackedWidget</source>
        <translation>StackedWidget</translation>
    </message>
</context>
<context>
    <name>VxMainWindow</name>
    <message>
        <source>Voxenta</source>
        <translation>Voxenta</translation>
    </message>
    <message>
        <source>e-Fiş</source>
        <translation>e-Çek</translation>
    </message>
    <message>
        <source>#101</source>
        <translation>#101</translation>
    </message>
    <message>
        <source>17.06.2021 15:23</source>
        <translation>17.06.2021 15:23</translation>
    </message>
    <message>
        <source>[ Ayaküstü ]</source>
        <translation>[ Ayaqüstü ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Pərakəndə ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Cəmi :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Aksiya :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>Endirim :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Ödənilib :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Pul qutusu</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Gözlət</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>saat %1 %2 başlattı</source>
        <translation>saat %1 %2 başlatdı</translation>
    </message>
</context>
<context>
    <name>VxSidebar</name>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Kassaya mədaxil</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kassadan məxaric</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Çekin surəti</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Hesabat</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z hesabatı</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Anbar</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Mal kartları</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Tənzimləmələr</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Verilənlər bazası</translation>
    </message>
    <message>
        <source>Entegrasyon</source>
        <translation>İnteqrasiya</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Qoşulmuş cihazlar</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Kontragentlər</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Kontragent kartları</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Seçimlər</translation>
    </message>
</context>
</TS>
