<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma hatası</translation>
    </message>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Veri aktarımı başarıyla tamamlandı. Port : %1</translation>
    </message>
</context>
<context>
    <name>BaseCallerID</name>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açılamıyor</translation>
    </message>
    <message>
        <source>Unknown Error</source>
        <translation>Bilinmeyen Hata</translation>
    </message>
</context>
<context>
    <name>BaseDevice</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Port geçişi yapılamadı </translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açılamıyor</translation>
    </message>
</context>
<context>
    <name>BaseScale</name>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma hatası</translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Zaman Aşımı</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>Değer Okunamadı</translation>
    </message>
    <message>
        <source>Ölçülen değerler: Net=%1 , Dara=%2</source>
        <translation>Ölçülen değerler: Net=%1 , Dara=%2</translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Veri aktarımı başarıyla tamamlandı. Port : %1</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma hatası</translation>
    </message>
</context>
<context>
    <name>BluetoothPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açılamıyor, hata kodu %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Cant open port</source>
        <translation>Port açılamıyor</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Porta yazma hatası</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Para çekmecesi açılamıyor</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>İşlem başlatılamadı</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>İşlem başlatılırken bir hata oluştu: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA çalıştırma hatası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA sonuç alma hatası</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Write Ahead Log kipi etkinleştirilemedi. PRAGMA okuma hatası</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Veritabanı açılamadı</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Bağlantı açılırken bir hata oluştu: </translation>
    </message>
    <message>
        <source>Connecting to database</source>
        <translation>Veritabanına bağlanılıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to database.
%1
Try again?</source>
        <translation>Veritabanına bağlanılamadı.
%1
Tekrar denensin mi?</translation>
    </message>
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>Varsayılan / Tanımlı</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>Değer Giriniz :</source>
        <translation>Değer Giriniz :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Just</source>
        <translation>Az önce</translation>
    </message>
</context>
<context>
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Çıktı hazırlanıyor...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Lütfen yazıcıya kağıt yerleştirin !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Lütfen yazıcıya kağıt yerleştirin !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Yazıcıya bağlanılıyor (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Bağlantı Kurulamadı</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Satırlar hazırlanıyor...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Bitti!</translation>
    </message>
    <message>
        <source>Yazdırma başarısız oldu!</source>
        <translation>Yazdırma başarısız oldu!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>%1. sayfa yazdırılıyor. (Toplam:%2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>%1. sayfa gönderildi. Yazılması bekleniyor!</translation>
    </message>
</context>
<context>
    <name>IpPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açılamıyor, hata kodu %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
</context>
<context>
    <name>PrinterStarSp298</name>
    <message>
        <source>Kağıt</source>
        <translation>Kağıt</translation>
    </message>
    <message>
        <source>Kağıt Yok!</source>
        <translation>Kağıt Yok!</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Veri Deposu</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Bağımsız</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Ana Terminal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Use WAL Mode</source>
        <translation>WAL Kipini Kullan</translation>
    </message>
    <message>
        <source>Database IP</source>
        <translation>Veritabanı IP</translation>
    </message>
    <message>
        <source>Database Port</source>
        <translation>Veritabanı Portu</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı Adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Main IP</source>
        <translation>Ana Terminal IP</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>Bu Cihazın IP Adresi</translation>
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
        <translation>Bağlantıyı Test Et</translation>
    </message>
    <message>
        <source>Create Schema</source>
        <translation>Şema Oluştur</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Test Başarılı!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Test Başarısız!</translation>
    </message>
    <message>
        <source>The database was prepared but cannot be used.</source>
        <translation>Veritabanı hazırlandı ancak kullanılamıyor.</translation>
    </message>
    <message>
        <source>There is no repository for these settings.</source>
        <translation>Bu ayarlar için bir veri deposu yok.</translation>
    </message>
    <message>
        <source>Schema created.</source>
        <translation>Şema oluşturuldu.</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>%1 açılamıyor, hata kodu %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No printer configured: &quot;printerModel&quot; is &quot;%1&quot;</source>
        <translation>Yapılandırılmış yazıcı yok: &quot;printerModel&quot; değeri &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer port &quot;%1&quot; cannot be used</source>
        <translation>Yazıcı portu &quot;%1&quot; kullanılamıyor</translation>
    </message>
    <message>
        <source>The test page could not be printed on &quot;%1&quot;</source>
        <translation>Test sayfası &quot;%1&quot; üzerinde yazdırılamadı</translation>
    </message>
    <message>
        <source>Test page printed on &quot;%1&quot;</source>
        <translation>Test sayfası &quot;%1&quot; üzerinde yazdırıldı</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>--test-device needs one of: %1</source>
        <translation>--test-device şunlardan birini bekliyor: %1</translation>
    </message>
    <message>
        <source>No %1 configured: &quot;%2&quot; is &quot;%3&quot;</source>
        <translation>Yapılandırılmış %1 yok: &quot;%2&quot; değeri &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 açılamıyor</translation>
    </message>
    <message>
        <source>The test page could not be printed on %1</source>
        <translation>Test sayfası %1 üzerinde yazdırılamadı</translation>
    </message>
    <message>
        <source>Test page printed on %1</source>
        <translation>Test sayfası %1 üzerinde yazdırıldı</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</translation>
    </message>
</context>
<context>
    <name>VFDIbmSurePos500</name>
    <message>
        <source>Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1</translation>
    </message>
</context>
<context>
    <name>VFDMPos</name>
    <message>
        <source>Kapatma Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Kapatma Sinyali başarıyla gönderildi. Port : %1</translation>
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
        <translation>e-Fiş</translation>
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
        <translation>[ Ayaküstü ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Perakende ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Toplam :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Promosyon :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>İndirim :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Ödenen :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Çekmece</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Kredi</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>saat %1 %2 başlattı</source>
        <translation>saat %1 %2 başlattı</translation>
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
        <translation>Kasa Giriş</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kasa Çıkış</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Fiş Kopyası</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Raporu</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Stok Kartları</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Entegrasyon</source>
        <translation>Entegrasyon</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Bağlı Aygıtlar</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Cari Kartları</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Tercihler</translation>
    </message>
</context>
</TS>
