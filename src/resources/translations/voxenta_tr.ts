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
    <message>
        <source>Veritabanı &quot;%1&quot; oluşturulamadı: %2</source>
        <translation>Veritabanı &quot;%1&quot; oluşturulamadı: %2</translation>
    </message>
</context>
<context>
    <name>ContentPages</name>
    <message>
        <source>Veritabanı</source>
        <translation>Veritabanı</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Bekleyen Satışlar</translation>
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
        <source>Tercihler</source>
        <translation>Tercihler</translation>
    </message>
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>Varsayılan / Tanımlı</translation>
    </message>
    <message>
        <source>MPOS 15A</source>
        <translation>MPOS 15A</translation>
    </message>
    <message>
        <source>MPOS 16A</source>
        <translation>MPOS 16A</translation>
    </message>
    <message>
        <source>iPOS S78B</source>
        <translation>iPOS S78B</translation>
    </message>
    <message>
        <source>Hengyu S60D (göstergeli)</source>
        <translation>Hengyu S60D (göstergeli)</translation>
    </message>
    <message>
        <source>Escort (göstergeli)</source>
        <translation>Escort (göstergeli)</translation>
    </message>
    <message>
        <source>Toshiba 67 tuşlu</source>
        <translation>Toshiba 67 tuşlu</translation>
    </message>
    <message>
        <source>MPOS</source>
        <translation>MPOS</translation>
    </message>
    <message>
        <source>CD7220</source>
        <translation>CD7220</translation>
    </message>
    <message>
        <source>iPOS (klavyeli, iki gösterge)</source>
        <translation>iPOS (klavyeli, iki gösterge)</translation>
    </message>
    <message>
        <source>IBM SurePOS 500</source>
        <translation>IBM SurePOS 500</translation>
    </message>
    <message>
        <source>Possify PL100F</source>
        <translation>Possify PL100F</translation>
    </message>
    <message>
        <source>Inter Eco LCD</source>
        <translation>Inter Eco LCD</translation>
    </message>
    <message>
        <source>CAS ER Jr</source>
        <translation>CAS ER Jr</translation>
    </message>
    <message>
        <source>DL / Mettler Toledo 8300</source>
        <translation>DL / Mettler Toledo 8300</translation>
    </message>
    <message>
        <source>Genel ses modemi</source>
        <translation>Genel ses modemi</translation>
    </message>
    <message>
        <source>Hugin</source>
        <translation>Hugin</translation>
    </message>
    <message>
        <source>FMU (yalnızca kayıt)</source>
        <translation>FMU (yalnızca kayıt)</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece</source>
        <translation>Yazıcıya bağlı çekmece</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 (göstergenin portunda)</source>
        <translation>IBM SurePOS 500 (göstergenin portunda)</translation>
    </message>
    <message>
        <source>Epson TM-H6000III</source>
        <translation>Epson TM-H6000III</translation>
    </message>
    <message>
        <source>IBM 4610</source>
        <translation>IBM 4610</translation>
    </message>
    <message>
        <source>Genel termal yazıcı</source>
        <translation>Genel termal yazıcı</translation>
    </message>
    <message>
        <source>Inter INT295 (Star SP298)</source>
        <translation>Inter INT295 (Star SP298)</translation>
    </message>
    <message>
        <source>Perkon PS4200</source>
        <translation>Perkon PS4200</translation>
    </message>
    <message>
        <source>Hengyu klavyenin göstergesi</source>
        <translation>Hengyu klavyenin göstergesi</translation>
    </message>
    <message>
        <source>Escort klavyenin göstergesi</source>
        <translation>Escort klavyenin göstergesi</translation>
    </message>
</context>
<context>
    <name>DeviceSection</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Genişlik</source>
        <translation>Genişlik</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Göstergeli klavyeler müşteri göstergesinin portunu kullanır (boşsa SttyS3|9600); diğerleri bilgisayar klavyesi gibi bağlanır.</source>
        <translation>Göstergeli klavyeler müşteri göstergesinin portunu kullanır (boşsa SttyS3|9600); diğerleri bilgisayar klavyesi gibi bağlanır.</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 çekmecesi müşteri göstergesinin portundan, yazıcıya bağlı çekmece fiş yazıcısından açılır.</source>
        <translation>IBM SurePOS 500 çekmecesi müşteri göstergesinin portundan, yazıcıya bağlı çekmece fiş yazıcısından açılır.</translation>
    </message>
    <message>
        <source>Port boş bırakılırsa fiş yazıcısının portu kullanılır.</source>
        <translation>Port boş bırakılırsa fiş yazıcısının portu kullanılır.</translation>
    </message>
    <message>
        <source>Göstergeli POS klavyeleri de bu portu kullanır.</source>
        <translation>Göstergeli POS klavyeleri de bu portu kullanır.</translation>
    </message>
    <message>
        <source>Yok (bilgisayar klavyesi)</source>
        <translation>Yok (bilgisayar klavyesi)</translation>
    </message>
    <message>
        <source>Yok</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Tanınmayan model: %1</source>
        <translation>Tanınmayan model: %1</translation>
    </message>
    <message>
        <source>Model seçilmedi</source>
        <translation>Model seçilmedi</translation>
    </message>
    <message>
        <source>%1 sütun</source>
        <translation>%1 sütun</translation>
    </message>
    <message>
        <source>%1 sütun (küçük yazıda %2)</source>
        <translation>%1 sütun (küçük yazıda %2)</translation>
    </message>
    <message>
        <source>Test ediliyor...</source>
        <translation>Test ediliyor...</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Başarısız</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>karşılama satırı %1</source>
        <translation>karşılama satırı %1</translation>
    </message>
    <message>
        <source>kapanış satırı %1</source>
        <translation>kapanış satırı %1</translation>
    </message>
    <message>
        <source>kasa kapalı satırı %1</source>
        <translation>kasa kapalı satırı %1</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Fiş yazıcısı</translation>
    </message>
    <message>
        <source>Fatura yazıcısı</source>
        <translation>Fatura yazıcısı</translation>
    </message>
    <message>
        <source>Müşteri göstergesi</source>
        <translation>Müşteri göstergesi</translation>
    </message>
    <message>
        <source>Para çekmecesi</source>
        <translation>Para çekmecesi</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Terazi</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Barkod okuyucu</translation>
    </message>
    <message>
        <source>Arayan numara (Caller ID)</source>
        <translation>Arayan numara (Caller ID)</translation>
    </message>
    <message>
        <source>POS klavyesi</source>
        <translation>POS klavyesi</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: port seçilmedi.</source>
        <translation>%1: port seçilmedi.</translation>
    </message>
    <message>
        <source>%1: bu gösterge POS klavyesinin üzerindedir; POS klavyesi olarak da %2 seçin.</source>
        <translation>%1: bu gösterge POS klavyesinin üzerindedir; POS klavyesi olarak da %2 seçin.</translation>
    </message>
    <message>
        <source>%1: bu çekmece müşteri göstergesinin portundan açılır; göstergenin portunu girin.</source>
        <translation>%1: bu çekmece müşteri göstergesinin portundan açılır; göstergenin portunu girin.</translation>
    </message>
    <message>
        <source>%1: %2 %3 karakter; gösterge %4 karakter gösterir ve satırı &quot;%5&quot; olarak keser. Satırı kısaltın.</source>
        <translation>%1: %2 %3 karakter; gösterge %4 karakter gösterir ve satırı &quot;%5&quot; olarak keser. Satırı kısaltın.</translation>
    </message>
    <message>
        <source>%1: müşteri kartı ön eki 0 ile %2 arasında bir karakter kodu olmalı.</source>
        <translation>%1: müşteri kartı ön eki 0 ile %2 arasında bir karakter kodu olmalı.</translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Bağlı Aygıtlar</translation>
    </message>
    <message>
        <source>Fiş başlığı ve alt satırları</source>
        <translation>Fiş başlığı ve alt satırları</translation>
    </message>
    <message>
        <source>Başlık 1</source>
        <translation>Başlık 1</translation>
    </message>
    <message>
        <source>Başlık 2</source>
        <translation>Başlık 2</translation>
    </message>
    <message>
        <source>Başlık 3</source>
        <translation>Başlık 3</translation>
    </message>
    <message>
        <source>Başlık 4</source>
        <translation>Başlık 4</translation>
    </message>
    <message>
        <source>Alt satır 1</source>
        <translation>Alt satır 1</translation>
    </message>
    <message>
        <source>Alt satır 2</source>
        <translation>Alt satır 2</translation>
    </message>
    <message>
        <source>Gösterge satırları</source>
        <translation>Gösterge satırları</translation>
    </message>
    <message>
        <source>Donanım akış denetimi (RTS/CTS)</source>
        <translation>Donanım akış denetimi (RTS/CTS)</translation>
    </message>
    <message>
        <source>Karşılama 1</source>
        <translation>Karşılama 1</translation>
    </message>
    <message>
        <source>Karşılama 2</source>
        <translation>Karşılama 2</translation>
    </message>
    <message>
        <source>Kapanış 1</source>
        <translation>Kapanış 1</translation>
    </message>
    <message>
        <source>Kapanış 2</source>
        <translation>Kapanış 2</translation>
    </message>
    <message>
        <source>Kasa kapalı 1</source>
        <translation>Kasa kapalı 1</translation>
    </message>
    <message>
        <source>Kasa kapalı 2</source>
        <translation>Kasa kapalı 2</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Klavye</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Müşteri kartı ön eki (karakter kodu)</source>
        <translation>Müşteri kartı ön eki (karakter kodu)</translation>
    </message>
    <message>
        <source>Programlanabilir tuşların adları</source>
        <translation>Programlanabilir tuşların adları</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Bir aygıt testi sürüyor; bittikten sonra kaydedin.</source>
        <translation>Bir aygıt testi sürüyor; bittikten sonra kaydedin.</translation>
    </message>
    <message>
        <source>Kaydedildi; aygıtlar yeni ayarlarla kuruldu.</source>
        <translation>Kaydedildi; aygıtlar yeni ayarlarla kuruldu.</translation>
    </message>
    <message>
        <source>%1 açılamadı (port %2); satış ekranı onsuz çalışır.</source>
        <translation>%1 açılamadı (port %2); satış ekranı onsuz çalışır.</translation>
    </message>
    <message>
        <source>Gösterge satır başına %1 karakter gösterir.</source>
        <translation>Gösterge satır başına %1 karakter gösterir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; göstergede &quot;%2&quot; olarak kesilir.</source>
        <translation>&quot;%1&quot; göstergede &quot;%2&quot; olarak kesilir.</translation>
    </message>
    <message>
        <source>ön ek yok</source>
        <translation>ön ek yok</translation>
    </message>
    <message>
        <source>görünmeyen karakter</source>
        <translation>görünmeyen karakter</translation>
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
    <name>DrawerJob</name>
    <message>
        <source>Çekmece açılamadı</source>
        <translation>Çekmece açılamadı</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Değer Giriniz</source>
        <translation>Değer Giriniz</translation>
    </message>
    <message>
        <source>Yüzde (%)</source>
        <translation>Yüzde (%)</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>Tamam</translation>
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
    <name>IntegrationPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Entegrasyon</source>
        <translation>Entegrasyon</translation>
    </message>
    <message>
        <source>REST sunucusu (ana terminal)</source>
        <translation>REST sunucusu (ana terminal)</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Etkin oturumlar</source>
        <translation>Etkin oturumlar</translation>
    </message>
    <message>
        <source>Ayar dosyası</source>
        <translation>Ayar dosyası</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>Güncelleme adresi</source>
        <translation>Güncelleme adresi</translation>
    </message>
    <message>
        <source>örn. https://guncelleme.ornek/_update/</source>
        <translation>örn. https://guncelleme.ornek/_update/</translation>
    </message>
    <message>
        <source>Kapsam</source>
        <translation>Kapsam</translation>
    </message>
    <message>
        <source>virgülle ayrılmış adlar</source>
        <translation>virgülle ayrılmış adlar</translation>
    </message>
    <message>
        <source>Güvenilen sertifikalar (PEM dosyası)</source>
        <translation>Güvenilen sertifikalar (PEM dosyası)</translation>
    </message>
    <message>
        <source>Şimdi kontrol et</source>
        <translation>Şimdi kontrol et</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Kaydedildi; güncelleme ayarları sonraki kontrolde kullanılır.</source>
        <translation>Kaydedildi; güncelleme ayarları sonraki kontrolde kullanılır.</translation>
    </message>
    <message>
        <source>Bu terminal ana terminal değil; REST sunucusu yalnızca ana terminalde (PostgreSQL) çalışır.</source>
        <translation>Bu terminal ana terminal değil; REST sunucusu yalnızca ana terminalde (PostgreSQL) çalışır.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Dinliyor</source>
        <translation>Dinliyor</translation>
    </message>
    <message>
        <source>Dinlemiyor: %1</source>
        <translation>Dinlemiyor: %1</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatıldı.</source>
        <translation>REST sunucusu yeniden başlatıldı.</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatılamadı: %1</source>
        <translation>REST sunucusu yeniden başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Kontrol edilemedi: %1</source>
        <translation>Kontrol edilemedi: %1</translation>
    </message>
    <message>
        <source>Yeni sürüm yok (mevcut sürüm %1).</source>
        <translation>Yeni sürüm yok (mevcut sürüm %1).</translation>
    </message>
    <message>
        <source>Bulunan sürüm: %1 (mevcut sürüm %2).</source>
        <translation>Bulunan sürüm: %1 (mevcut sürüm %2).</translation>
    </message>
    <message>
        <source>Kritik sürüm: %1.</source>
        <translation>Kritik sürüm: %1.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna soruluyor...</source>
        <translation>Güncelleme sunucusuna soruluyor...</translation>
    </message>
    <message>
        <source>Kritik güncelleştirme yapılmadı; program bir sonraki açılışta yeniden soracak.</source>
        <translation>Kritik güncelleştirme yapılmadı; program bir sonraki açılışta yeniden soracak.</translation>
    </message>
    <message>
        <source>%1 indiriliyor...</source>
        <translation>%1 indiriliyor...</translation>
    </message>
    <message>
        <source>Güncelleyici başlatıldı; program kapanıyor.</source>
        <translation>Güncelleyici başlatıldı; program kapanıyor.</translation>
    </message>
    <message>
        <source>Güncelleştirme başlatılamadı; program çalışmaya devam ediyor.</source>
        <translation>Güncelleştirme başlatılamadı; program çalışmaya devam ediyor.</translation>
    </message>
    <message>
        <source>Güncelleştirme istenmedi.</source>
        <translation>Güncelleştirme istenmedi.</translation>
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
    <name>PausedSalesPage</name>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Bekleyen Satışlar</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Perakende ]</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Bekleyen satış yok.</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>Ödenen</source>
        <translation>Ödenen</translation>
    </message>
    <message>
        <source>Alınan tutar</source>
        <translation>Alınan tutar</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>PARA ÜSTÜ</translation>
    </message>
    <message>
        <source>Yeni Satış</source>
        <translation>Yeni Satış</translation>
    </message>
</context>
<context>
    <name>PortSpec</name>
    <message>
        <source>seri port seçilmedi.</source>
        <translation>seri port seçilmedi.</translation>
    </message>
    <message>
        <source>seri port adında &quot;|&quot; olamaz: &quot;%1&quot;.</source>
        <translation>seri port adında &quot;|&quot; olamaz: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>baud hızı 1 ile %1 arasında bir sayı olmalı (örneğin 9600), &quot;%2&quot; değil.</source>
        <translation>baud hızı 1 ile %1 arasında bir sayı olmalı (örneğin 9600), &quot;%2&quot; değil.</translation>
    </message>
    <message>
        <source>TCP için sunucu adı ya da IP adresi girilmedi.</source>
        <translation>TCP için sunucu adı ya da IP adresi girilmedi.</translation>
    </message>
    <message>
        <source>TCP sunucu adı geçersiz: &quot;%1&quot;.</source>
        <translation>TCP sunucu adı geçersiz: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>TCP portu 1 ile 65535 arasında bir sayı olmalı, &quot;%1&quot; değil.</source>
        <translation>TCP portu 1 ile 65535 arasında bir sayı olmalı, &quot;%1&quot; değil.</translation>
    </message>
    <message>
        <source>Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı, &quot;%1&quot; değil.</source>
        <translation>Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı, &quot;%1&quot; değil.</translation>
    </message>
</context>
<context>
    <name>PortSpecEdit</name>
    <message>
        <source>Yok</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Seri port</source>
        <translation>Seri port</translation>
    </message>
    <message>
        <source>TCP/IP</source>
        <translation>TCP/IP</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Sunucu ya da IP adresi</source>
        <translation>Sunucu ya da IP adresi</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Elle yazılmış</source>
        <translation>Elle yazılmış</translation>
    </message>
</context>
<context>
    <name>PreferenceSettings</name>
    <message>
        <source>Dil tr, az, ru, en ya da boş olmalı, &quot;%1&quot; değil.</source>
        <translation>Dil tr, az, ru, en ya da boş olmalı, &quot;%1&quot; değil.</translation>
    </message>
    <message>
        <source>Tema seçilmedi.</source>
        <translation>Tema seçilmedi.</translation>
    </message>
    <message>
        <source>Yazı boyu %1 ile %2 punto arasında olmalı, %3 değil.</source>
        <translation>Yazı boyu %1 ile %2 punto arasında olmalı, %3 değil.</translation>
    </message>
    <message>
        <source>Ekran ölçeği otomatik (-1) ya da %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Ekran ölçeği otomatik (-1) ya da %1 ile %2 arasında olmalı, %3 değil.</translation>
    </message>
    <message>
        <source>Ürün kutusu görünümü 0 ya da 1 olmalı, %1 değil.</source>
        <translation>Ürün kutusu görünümü 0 ya da 1 olmalı, %1 değil.</translation>
    </message>
    <message>
        <source>Günlük düzeyi %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Günlük düzeyi %1 ile %2 arasında olmalı, %3 değil.</translation>
    </message>
    <message>
        <source>Kasa numarası %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Kasa numarası %1 ile %2 arasında olmalı, %3 değil.</translation>
    </message>
    <message>
        <source>dil</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>tema</source>
        <translation>tema</translation>
    </message>
    <message>
        <source>yazı boyu</source>
        <translation>yazı boyu</translation>
    </message>
    <message>
        <source>ekran ölçeği</source>
        <translation>ekran ölçeği</translation>
    </message>
    <message>
        <source>ekran klavyesi</source>
        <translation>ekran klavyesi</translation>
    </message>
    <message>
        <source>ürün kutuları</source>
        <translation>ürün kutuları</translation>
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Dil *</source>
        <translation>Dil *</translation>
    </message>
    <message>
        <source>Tema *</source>
        <translation>Tema *</translation>
    </message>
    <message>
        <source>Yazı boyu (punto) *</source>
        <translation>Yazı boyu (punto) *</translation>
    </message>
    <message>
        <source>Ekran ölçeği *</source>
        <translation>Ekran ölçeği *</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Ekran klavyesi *</source>
        <translation>Ekran klavyesi *</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Ürün kutuları *</source>
        <translation>Ürün kutuları *</translation>
    </message>
    <message>
        <source>Günlük düzeyi</source>
        <translation>Günlük düzeyi</translation>
    </message>
    <message>
        <source>Kasa numarası</source>
        <translation>Kasa numarası</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>* işaretli ayarlar program yeniden başlatılınca geçerli olur; günlük düzeyi ve kasa numarası hemen.</source>
        <translation>* işaretli ayarlar program yeniden başlatılınca geçerli olur; günlük düzeyi ve kasa numarası hemen.</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Azərbaycanca</source>
        <translation>Azərbaycanca</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Çeviri yok (sistemin dili)</source>
        <translation>Çeviri yok (sistemin dili)</translation>
    </message>
    <message>
        <source>Ad, fiyat ve resim</source>
        <translation>Ad, fiyat ve resim</translation>
    </message>
    <message>
        <source>Yalnızca ad</source>
        <translation>Yalnızca ad</translation>
    </message>
    <message>
        <source>0 İz (trace)</source>
        <translation>0 İz (trace)</translation>
    </message>
    <message>
        <source>1 Ayrıntılı (debug)</source>
        <translation>1 Ayrıntılı (debug)</translation>
    </message>
    <message>
        <source>2 Bilgi</source>
        <translation>2 Bilgi</translation>
    </message>
    <message>
        <source>3 Uyarı</source>
        <translation>3 Uyarı</translation>
    </message>
    <message>
        <source>4 Hata</source>
        <translation>4 Hata</translation>
    </message>
    <message>
        <source>5 Ölümcül hata</source>
        <translation>5 Ölümcül hata</translation>
    </message>
    <message>
        <source>6 Kapalı</source>
        <translation>6 Kapalı</translation>
    </message>
    <message>
        <source>%1 (programda yok)</source>
        <translation>%1 (programda yok)</translation>
    </message>
    <message>
        <source>Kaydedildi.</source>
        <translation>Kaydedildi.</translation>
    </message>
    <message>
        <source>Kaydedildi. Yeniden başlatınca geçerli olacak: %1. &quot;Yeniden başlat&quot; ile şimdi başlatabilirsiniz.</source>
        <translation>Kaydedildi. Yeniden başlatınca geçerli olacak: %1. &quot;Yeniden başlat&quot; ile şimdi başlatabilirsiniz.</translation>
    </message>
    <message>
        <source>Program yeniden başlatılamadı; bu oturum açık kalıyor.</source>
        <translation>Program yeniden başlatılamadı; bu oturum açık kalıyor.</translation>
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
    <name>RPBase</name>
    <message>
        <source>Veritabanına yazılamadı.</source>
        <translation>Veritabanına yazılamadı.</translation>
    </message>
    <message>
        <source>Veritabanı hatası: %1</source>
        <translation>Veritabanı hatası: %1</translation>
    </message>
    <message>
        <source>Satış açık değil.</source>
        <translation>Satış açık değil.</translation>
    </message>
    <message>
        <source>Satışın durumu değiştirilemez.</source>
        <translation>Satışın durumu değiştirilemez.</translation>
    </message>
    <message>
        <source>Satışın durumu başka bir yerde değişmiş.</source>
        <translation>Satışın durumu başka bir yerde değişmiş.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde kapanmış.</source>
        <translation>Satış başka bir yerde kapanmış.</translation>
    </message>
</context>
<context>
    <name>ReceiptBuilder</name>
    <message>
        <source>Tarih: %1</source>
        <translation>Tarih: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Saat: %1</translation>
    </message>
    <message>
        <source>Fiş No: %1</source>
        <translation>Fiş No: %1</translation>
    </message>
    <message>
        <source>Ref: %1</source>
        <translation>Ref: %1</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kasiyer: %1</translation>
    </message>
    <message>
        <source>Masa: %1</source>
        <translation>Masa: %1</translation>
    </message>
    <message>
        <source>Müşteri: %1</source>
        <translation>Müşteri: %1</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>ARA TOPLAM</source>
        <translation>ARA TOPLAM</translation>
    </message>
    <message>
        <source>İNDİRİM</source>
        <translation>İNDİRİM</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>TOPLAM</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>KDV %%1</translation>
    </message>
    <message>
        <source>Matrah %1  KDV %2</source>
        <translation>Matrah %1  KDV %2</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>PARA ÜSTÜ</translation>
    </message>
    <message>
        <source>YALNIZ: %1</source>
        <translation>YALNIZ: %1</translation>
    </message>
</context>
<context>
    <name>ReceiptJob</name>
    <message>
        <source>Fiş yazdırılamadı</source>
        <translation>Fiş yazdırılamadı</translation>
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
    <message>
        <source>Veritabanı Adı</source>
        <translation>Veritabanı Adı</translation>
    </message>
    <message>
        <source>Örnek katalog yükle</source>
        <translation>Örnek katalog yükle</translation>
    </message>
    <message>
        <source>Örnek katalog</source>
        <translation>Örnek katalog</translation>
    </message>
    <message>
        <source>Önce veritabanını hazırlayın (Create Schema): örnek katalog bir veritabanına yüklenir.</source>
        <translation>Önce veritabanını hazırlayın (Create Schema): örnek katalog bir veritabanına yüklenir.</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Örnek katalog yüklendi: %1 ürün.</translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <source>Açık satış yok.</source>
        <translation>Açık satış yok.</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Önce bir satır seçin.</translation>
    </message>
    <message>
        <source>Seçilen satır satışta yok.</source>
        <translation>Seçilen satır satışta yok.</translation>
    </message>
    <message>
        <source>Satır tutarı çok büyük: en çok %1 olabilir.</source>
        <translation>Satır tutarı çok büyük: en çok %1 olabilir.</translation>
    </message>
    <message>
        <source>Satış toplamı çok büyük: en çok %1 olabilir.</source>
        <translation>Satış toplamı çok büyük: en çok %1 olabilir.</translation>
    </message>
    <message>
        <source>Açık satış okunamadı.</source>
        <translation>Açık satış okunamadı.</translation>
    </message>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Ürün bulunamadı: %1</translation>
    </message>
    <message>
        <source>Miktar sıfırdan büyük olmalı.</source>
        <translation>Miktar sıfırdan büyük olmalı.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Miktar en çok %1 olabilir.</translation>
    </message>
    <message>
        <source>Ürünün fiyatı geçersiz: %1</source>
        <translation>Ürünün fiyatı geçersiz: %1</translation>
    </message>
    <message>
        <source>İndirim negatif olamaz.</source>
        <translation>İndirim negatif olamaz.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>İndirim yüzde 100&apos;ü aşamaz.</translation>
    </message>
    <message>
        <source>Bu işlem için yetki gerekiyor.</source>
        <translation>Bu işlem için yetki gerekiyor.</translation>
    </message>
    <message>
        <source>İndirim satır tutarını aşamaz.</source>
        <translation>İndirim satır tutarını aşamaz.</translation>
    </message>
    <message>
        <source>Satışta ürün yok.</source>
        <translation>Satışta ürün yok.</translation>
    </message>
    <message>
        <source>İndirim satış tutarını aşamaz.</source>
        <translation>İndirim satış tutarını aşamaz.</translation>
    </message>
    <message>
        <source>Not en çok %1 karakter olabilir.</source>
        <translation>Not en çok %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>Önce açık satışı bekletin ya da bitirin.</source>
        <translation>Önce açık satışı bekletin ya da bitirin.</translation>
    </message>
    <message>
        <source>Bekleyen satış bulunamadı.</source>
        <translation>Bekleyen satış bulunamadı.</translation>
    </message>
    <message>
        <source>Ödeme tutarı sıfır olamaz.</source>
        <translation>Ödeme tutarı sıfır olamaz.</translation>
    </message>
    <message>
        <source>Ödeme tutarı negatif olamaz.</source>
        <translation>Ödeme tutarı negatif olamaz.</translation>
    </message>
    <message>
        <source>Satışın ödemesi tamam.</source>
        <translation>Satışın ödemesi tamam.</translation>
    </message>
    <message>
        <source>%1 ile kalan tutardan (%2) fazla ödeme alınamaz.</source>
        <translation>%1 ile kalan tutardan (%2) fazla ödeme alınamaz.</translation>
    </message>
    <message>
        <source>Ödeme tamamlanmadı: kalan %1.</source>
        <translation>Ödeme tamamlanmadı: kalan %1.</translation>
    </message>
</context>
<context>
    <name>SaleDisplay</name>
    <message>
        <source>TOPLAM</source>
        <translation>TOPLAM</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>PARA ÜSTÜ</translation>
    </message>
</context>
<context>
    <name>SaleInput</name>
    <message>
        <source>Miktar sayı olmalı: %1</source>
        <translation>Miktar sayı olmalı: %1</translation>
    </message>
    <message>
        <source>Miktar negatif olamaz.</source>
        <translation>Miktar negatif olamaz.</translation>
    </message>
    <message>
        <source>Miktar en çok üç ondalık basamak alır.</source>
        <translation>Miktar en çok üç ondalık basamak alır.</translation>
    </message>
    <message>
        <source>Miktar sıfır olamaz.</source>
        <translation>Miktar sıfır olamaz.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Miktar en çok %1 olabilir.</translation>
    </message>
    <message>
        <source>Tutar sayı olmalı: %1</source>
        <translation>Tutar sayı olmalı: %1</translation>
    </message>
    <message>
        <source>Tutar negatif olamaz.</source>
        <translation>Tutar negatif olamaz.</translation>
    </message>
    <message>
        <source>Tutar en çok iki ondalık basamak alır.</source>
        <translation>Tutar en çok iki ondalık basamak alır.</translation>
    </message>
    <message>
        <source>Tutar en çok %1 olabilir.</source>
        <translation>Tutar en çok %1 olabilir.</translation>
    </message>
    <message>
        <source>Yüzde sayı olmalı: %1</source>
        <translation>Yüzde sayı olmalı: %1</translation>
    </message>
    <message>
        <source>Yüzde negatif olamaz.</source>
        <translation>Yüzde negatif olamaz.</translation>
    </message>
    <message>
        <source>Yüzde en çok iki ondalık basamak alır.</source>
        <translation>Yüzde en çok iki ondalık basamak alır.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>İndirim yüzde 100&apos;ü aşamaz.</translation>
    </message>
    <message>
        <source>Barkod boş.</source>
        <translation>Barkod boş.</translation>
    </message>
    <message>
        <source>Barkod geçersiz karakter içeriyor.</source>
        <translation>Barkod geçersiz karakter içeriyor.</translation>
    </message>
    <message>
        <source>Barkod çok uzun.</source>
        <translation>Barkod çok uzun.</translation>
    </message>
</context>
<context>
    <name>SaleScreen</name>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Ürün bulunamadı: %1</translation>
    </message>
    <message>
        <source>Tartıdan ağırlık okunamadı: elle girin.</source>
        <translation>Tartıdan ağırlık okunamadı: elle girin.</translation>
    </message>
    <message>
        <source>%1: ağırlık (%2)</source>
        <translation>%1: ağırlık (%2)</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>Kg</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Önce bir satır seçin.</translation>
    </message>
    <message>
        <source>Miktar</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Satış indirimi</source>
        <translation>Satış indirimi</translation>
    </message>
    <message>
        <source>Satır indirimi</source>
        <translation>Satır indirimi</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Satış iptal edilsin mi?</source>
        <translation>Satış iptal edilsin mi?</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Bekleyen satış yok.</translation>
    </message>
    <message>
        <source>Kart ile ödeme türü tanımlı değil.</source>
        <translation>Kart ile ödeme türü tanımlı değil.</translation>
    </message>
    <message>
        <source>Fiş</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>SaleToolBar</name>
    <message>
        <source>Miktar</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Satış İndirimi</source>
        <translation>Satış İndirimi</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Barkod</source>
        <translation>Barkod</translation>
    </message>
</context>
<context>
    <name>SampleCatalogue</name>
    <message>
        <source>Katalog okunamadı.</source>
        <translation>Katalog okunamadı.</translation>
    </message>
    <message>
        <source>Katalog boş değil: örnek katalog yalnızca boş bir kataloğa yüklenir.</source>
        <translation>Katalog boş değil: örnek katalog yalnızca boş bir kataloğa yüklenir.</translation>
    </message>
    <message>
        <source>Kategori yazılamadı: %1</source>
        <translation>Kategori yazılamadı: %1</translation>
    </message>
    <message>
        <source>Grup yazılamadı: %1</source>
        <translation>Grup yazılamadı: %1</translation>
    </message>
    <message>
        <source>Resim yazılamadı: %1</source>
        <translation>Resim yazılamadı: %1</translation>
    </message>
    <message>
        <source>Ürün yazılamadı: %1</source>
        <translation>Ürün yazılamadı: %1</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Veritabanı açılamadı.</source>
        <translation>Veritabanı açılamadı.</translation>
    </message>
    <message>
        <source>Veritabanı kilitlenemedi: %1</source>
        <translation>Veritabanı kilitlenemedi: %1</translation>
    </message>
    <message>
        <source>Veritabanının şema sürümü okunamadı.</source>
        <translation>Veritabanının şema sürümü okunamadı.</translation>
    </message>
    <message>
        <source>Veritabanı bu programdan yeni (şema sürümü %1, program en çok %2 sürümünü tanıyor). Veritabanına dokunulmadı; lütfen programı güncelleyin.</source>
        <translation>Veritabanı bu programdan yeni (şema sürümü %1, program en çok %2 sürümünü tanıyor). Veritabanına dokunulmadı; lütfen programı güncelleyin.</translation>
    </message>
    <message>
        <source>Veritabanı %1 sürümüne yükseltilemedi.</source>
        <translation>Veritabanı %1 sürümüne yükseltilemedi.</translation>
    </message>
    <message>
        <source>Program sürümü veritabanına yazılamadı.</source>
        <translation>Program sürümü veritabanına yazılamadı.</translation>
    </message>
    <message>
        <source>Şema sürümü veritabanına yazılamadı.</source>
        <translation>Şema sürümü veritabanına yazılamadı.</translation>
    </message>
    <message>
        <source>Veritabanı değişiklikleri kaydedilemedi (%1).</source>
        <translation>Veritabanı değişiklikleri kaydedilemedi (%1).</translation>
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
    <name>SetupPages</name>
    <message>
        <source>Kaydedilmedi:</source>
        <translation>Kaydedilmedi:</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Veritabanı türü (%1) bu kasa türüne uymuyor (%2 gerekli).</source>
        <translation>Veritabanı türü (%1) bu kasa türüne uymuyor (%2 gerekli).</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (%1, &quot;%2&quot;).</source>
        <translation>Veritabanı açılamadı (%1, &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kayıtlı depo türü (%1) kurulamadı.</source>
        <translation>Kayıtlı depo türü (%1) kurulamadı.</translation>
    </message>
    <message>
        <source>Bu kasanın kendi veritabanı yok (repositoryType %1).</source>
        <translation>Bu kasanın kendi veritabanı yok (repositoryType %1).</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Örnek katalog yüklendi: %1 ürün.</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>çekmece</source>
        <translation>çekmece</translation>
    </message>
    <message>
        <source>müşteri ekranı</source>
        <translation>müşteri ekranı</translation>
    </message>
    <message>
        <source>terazi</source>
        <translation>terazi</translation>
    </message>
    <message>
        <source>barkod okuyucu</source>
        <translation>barkod okuyucu</translation>
    </message>
    <message>
        <source>arayan numara göstergesi</source>
        <translation>arayan numara göstergesi</translation>
    </message>
    <message>
        <source>fiş yazıcısı</source>
        <translation>fiş yazıcısı</translation>
    </message>
    <message>
        <source>adisyon yazıcısı</source>
        <translation>adisyon yazıcısı</translation>
    </message>
    <message>
        <source>klavye</source>
        <translation>klavye</translation>
    </message>
    <message>
        <source>--test-device şunlardan birini bekler: %1</source>
        <translation>--test-device şunlardan birini bekler: %1</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan bir adres olmalı, &quot;%1&quot; değil.</source>
        <translation>Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan bir adres olmalı, &quot;%1&quot; değil.</translation>
    </message>
    <message>
        <source>Sertifika dosyası bulunamadı: &quot;%1&quot;.</source>
        <translation>Sertifika dosyası bulunamadı: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sertifika dosyasında PEM biçiminde sertifika yok: &quot;%1&quot;.</source>
        <translation>Sertifika dosyasında PEM biçiminde sertifika yok: &quot;%1&quot;.</translation>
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
    <message>
        <source>Güncelleme adresi (updateBaseUrl) girilmemiş</source>
        <translation>Güncelleme adresi (updateBaseUrl) girilmemiş</translation>
    </message>
    <message>
        <source>Güncelleme adresi (updateBaseUrl) kabul edilmedi: yalnız https (bu makine için http) olabilir</source>
        <translation>Güncelleme adresi (updateBaseUrl) kabul edilmedi: yalnız https (bu makine için http) olabilir</translation>
    </message>
    <message>
        <source>Güncelleme Sunucusuna Erişilemedi/Cevap Yok</source>
        <translation>Güncelleme Sunucusuna Erişilemedi/Cevap Yok</translation>
    </message>
    <message>
        <source>update.json dosyası geçersiz yada boş</source>
        <translation>update.json dosyası geçersiz yada boş</translation>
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
    <message>
        <source>Katalog boş. Ürünleri Stok Kartları&apos;ndan girin ya da Ayarlar &gt; Veritabanı sayfasında &quot;Örnek katalog yükle&quot; ile örnek kafe kataloğunu yükleyin.</source>
        <translation>Katalog boş. Ürünleri Stok Kartları&apos;ndan girin ya da Ayarlar &gt; Veritabanı sayfasında &quot;Örnek katalog yükle&quot; ile örnek kafe kataloğunu yükleyin.</translation>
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
