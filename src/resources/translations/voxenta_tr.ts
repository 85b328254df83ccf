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
    <name>CallerIdBanner</name>
    <message>
        <source>Satışa ekle</source>
        <translation>Satışa ekle</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni müşteri</source>
        <translation>Yeni müşteri</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Numara gizli</source>
        <translation>Numara gizli</translation>
    </message>
    <message>
        <source>Arayan: %1  %2</source>
        <translation>Arayan: %1  %2</translation>
    </message>
    <message>
        <source>Arayan: %1 (kayıtlı değil)</source>
        <translation>Arayan: %1 (kayıtlı değil)</translation>
    </message>
</context>
<context>
    <name>CardListDelegate</name>
    <message>
        <source>Pasif</source>
        <translation>Pasif</translation>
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
    <name>CashMovementPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Kasa Giriş</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kasa Çıkış</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kasiyer: %1</translation>
    </message>
    <message>
        <source>Kasada beklenen nakit: %1</source>
        <translation>Kasada beklenen nakit: %1</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</translation>
    </message>
    <message>
        <source>Kasa Çıkış: %1</source>
        <translation>Kasa Çıkış: %1</translation>
    </message>
    <message>
        <source>Kasa çıkışı için yönetici onayı gerekiyor.</source>
        <translation>Kasa çıkışı için yönetici onayı gerekiyor.</translation>
    </message>
    <message>
        <source>Yine de çekilsin mi?</source>
        <translation>Yine de çekilsin mi?</translation>
    </message>
</context>
<context>
    <name>CashMovements</name>
    <message>
        <source>Tutarı yazın.</source>
        <translation>Tutarı yazın.</translation>
    </message>
    <message>
        <source>Tutar sıfır olamaz.</source>
        <translation>Tutar sıfır olamaz.</translation>
    </message>
    <message>
        <source>Açıklama en çok %1 karakter olabilir.</source>
        <translation>Açıklama en çok %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>Tutar sıfırdan büyük olmalı.</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</translation>
    </message>
</context>
<context>
    <name>CashierListModel</name>
    <message>
        <source>Yönetici</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Pasif</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Görev</source>
        <translation>Görev</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>CashierListPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Kasiyerler</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Görev</source>
        <translation>Görev</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Yeni Kasiyer</source>
        <translation>Yeni Kasiyer</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Yönetici</source>
        <translation>Yönetici</translation>
    </message>
    <message>
        <source>4-6 rakam</source>
        <translation>4-6 rakam</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Boş bırakılırsa değişmez</translation>
    </message>
    <message>
        <source>%1 kaydedildi.</source>
        <translation>%1 kaydedildi.</translation>
    </message>
</context>
<context>
    <name>CashierPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Kasiyer X Raporu</source>
        <translation>Kasiyer X Raporu</translation>
    </message>
    <message>
        <source>Kasa X Raporu</source>
        <translation>Kasa X Raporu</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Kasiyerler</translation>
    </message>
    <message>
        <source>Çıkış Yap</source>
        <translation>Çıkış Yap</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>%1 (Yönetici)</source>
        <translation>%1 (Yönetici)</translation>
    </message>
    <message>
        <source>%1 (Kasiyer)</source>
        <translation>%1 (Kasiyer)</translation>
    </message>
    <message>
        <source>Giriş yapan kasiyer yok</source>
        <translation>Giriş yapan kasiyer yok</translation>
    </message>
    <message>
        <source>Kasiyer listesi</source>
        <translation>Kasiyer listesi</translation>
    </message>
</context>
<context>
    <name>CashierStore</name>
    <message>
        <source>Kasiyerin adını yazın.</source>
        <translation>Kasiyerin adını yazın.</translation>
    </message>
    <message numerus="yes">
        <source>Ad en çok %n karakter olabilir.</source>
        <translation>
            <numerusform>Ad en çok %n karakter olabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN 4 ile 6 rakamdan oluşmalı.</source>
        <translation>PIN 4 ile 6 rakamdan oluşmalı.</translation>
    </message>
    <message>
        <source>Bu kasiyer artık kayıtlı değil.</source>
        <translation>Bu kasiyer artık kayıtlı değil.</translation>
    </message>
    <message>
        <source>İlk kasiyer bir yönetici olmalı.</source>
        <translation>İlk kasiyer bir yönetici olmalı.</translation>
    </message>
    <message>
        <source>En az bir etkin yönetici kalmalı.</source>
        <translation>En az bir etkin yönetici kalmalı.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Bu PIN başka bir kasiyerde kullanılıyor.</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kez yanlış PIN girildi: PIN girişi %1 saniye kilitlendi.</source>
        <translation>
            <numerusform>%n kez yanlış PIN girildi: PIN girişi %1 saniye kilitlendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN yanlış.</source>
        <translation>PIN yanlış.</translation>
    </message>
    <message>
        <source>Bu işlem için bir yöneticinin PIN&apos;i gerekiyor.</source>
        <translation>Bu işlem için bir yöneticinin PIN&apos;i gerekiyor.</translation>
    </message>
</context>
<context>
    <name>CatalogueEditor</name>
    <message>
        <source>Kategoriler ve Gruplar</source>
        <translation>Kategoriler ve Gruplar</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Yukarı</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Aşağı</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Gruplar</source>
        <translation>Gruplar</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>Kategori Ekle</source>
        <translation>Kategori Ekle</translation>
    </message>
    <message>
        <source>Grup Ekle</source>
        <translation>Grup Ekle</translation>
    </message>
    <message>
        <source>Kategoriyi Adlandır</source>
        <translation>Kategoriyi Adlandır</translation>
    </message>
    <message>
        <source>Grubu Adlandır</source>
        <translation>Grubu Adlandır</translation>
    </message>
    <message>
        <source>Kategoriyi Kaldır</source>
        <translation>Kategoriyi Kaldır</translation>
    </message>
    <message>
        <source>Grubu Kaldır</source>
        <translation>Grubu Kaldır</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>%1 (kaldırıldı)</source>
        <translation>%1 (kaldırıldı)</translation>
    </message>
    <message>
        <source>Kategoriyi Geri Al</source>
        <translation>Kategoriyi Geri Al</translation>
    </message>
    <message>
        <source>Grubu Geri Al</source>
        <translation>Grubu Geri Al</translation>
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
    <message>
        <source>Stok Kartları</source>
        <translation>Stok Kartları</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Cari Kartları</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Rapor</translation>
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
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Raporu</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Kasiyerler</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Dosya çok büyük (en çok %1 MB).</translation>
    </message>
    <message>
        <source>Dosya boş.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>Dosya bir metin (CSV) dosyası değil.</source>
        <translation>Dosya bir metin (CSV) dosyası değil.</translation>
    </message>
    <message>
        <source>Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.</source>
        <translation>Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.</translation>
    </message>
    <message>
        <source>Satır %1: tırnak işareti kapanmamış.</source>
        <translation>Satır %1: tırnak işareti kapanmamış.</translation>
    </message>
</context>
<context>
    <name>CustomerForm</name>
    <message>
        <source>Cari Kart</source>
        <translation>Cari Kart</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Boş bırakılırsa verilir</source>
        <translation>Boş bırakılırsa verilir</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Müşterinin adı ya da unvanı</source>
        <translation>Müşterinin adı ya da unvanı</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>(5xx) xxx xx xx</source>
        <translation>(5xx) xxx xx xx</translation>
    </message>
    <message>
        <source>E-posta</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Vergi dairesi</source>
        <translation>Vergi dairesi</translation>
    </message>
    <message>
        <source>VKN / TCKN</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message>
        <source>10 haneli VKN ya da 11 haneli TCKN</source>
        <translation>10 haneli VKN ya da 11 haneli TCKN</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni Müşteri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Belgelerde geçen bir müşteri silinmez, pasif yapılır.</source>
        <translation>&quot;%1&quot; silinsin mi? Belgelerde geçen bir müşteri silinmez, pasif yapılır.</translation>
    </message>
</context>
<context>
    <name>CustomerPicker</name>
    <message>
        <source>Müşteri Seçin</source>
        <translation>Müşteri Seçin</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Ad, kod ya da telefonla arayın</translation>
    </message>
    <message>
        <source>Perakende</source>
        <translation>Perakende</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni Müşteri</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
</context>
<context>
    <name>CustomerRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1 en çok %2 karakter olabilir</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş olamaz</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>telefon numarası alan koduyla birlikte 10 haneli olmalı</source>
        <translation>telefon numarası alan koduyla birlikte 10 haneli olmalı</translation>
    </message>
    <message>
        <source>e-posta</source>
        <translation>e-posta</translation>
    </message>
    <message>
        <source>e-posta adresi geçersiz</source>
        <translation>e-posta adresi geçersiz</translation>
    </message>
    <message>
        <source>vergi dairesi</source>
        <translation>vergi dairesi</translation>
    </message>
    <message>
        <source>adres</source>
        <translation>adres</translation>
    </message>
    <message>
        <source>notlar</source>
        <translation>notlar</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Cari Kartları</source>
        <translation>Cari Kartları</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Ad, kod ya da telefonla arayın</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni Müşteri</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>&quot;%1&quot; kaydedildi.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</translation>
    </message>
    <message>
        <source>%1 / %2 müşteri</source>
        <translation>%1 / %2 müşteri</translation>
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
    <name>ImportView</name>
    <message>
        <source>Ürünleri İçe Aktar</source>
        <translation>Ürünleri İçe Aktar</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Hatalar</source>
        <translation>Hatalar</translation>
    </message>
    <message>
        <source>Hatalı satırları atla</source>
        <translation>Hatalı satırları atla</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Satır</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>%1 (%2, ayırıcı &quot;%3&quot;)</source>
        <translation>%1 (%2, ayırıcı &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı.</source>
        <translation>%1 satır: %2 geçerli, %3 hatalı.</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>hayır</source>
        <translation>hayır</translation>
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
    <name>LoginView</name>
    <message>
        <source>Voxenta</source>
        <translation>Voxenta</translation>
    </message>
    <message>
        <source>Kasiyer Girişi</source>
        <translation>Kasiyer Girişi</translation>
    </message>
    <message>
        <source>PIN&apos;inizi girin</source>
        <translation>PIN&apos;inizi girin</translation>
    </message>
</context>
<context>
    <name>ManagerPinDialog</name>
    <message>
        <source>Yönetici Onayı</source>
        <translation>Yönetici Onayı</translation>
    </message>
    <message>
        <source>cancelOp</source>
        <translation>cancelOp</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Yönetici PIN&apos;i</source>
        <translation>Yönetici PIN&apos;i</translation>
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
    <name>PinPad</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kasiyer Girişi</source>
        <translation>Kasiyer Girişi</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Giriş</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</numerusform>
        </translation>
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
    <name>PrintRun</name>
    <message>
        <source>%1. Tekrar denensin mi?</source>
        <translation>%1. Tekrar denensin mi?</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Çekmece</translation>
    </message>
    <message>
        <source>Çekmece açılamadı: %1</source>
        <translation>Çekmece açılamadı: %1</translation>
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
    <name>ProductCsv</name>
    <message>
        <source>Başlıkta &quot;%1&quot; sütunu iki kez var.</source>
        <translation>Başlıkta &quot;%1&quot; sütunu iki kez var.</translation>
    </message>
    <message>
        <source>Sütunlar yanlış; ilk satır şu başlıkları taşımalı: %1.</source>
        <translation>Sütunlar yanlış; ilk satır şu başlıkları taşımalı: %1.</translation>
    </message>
    <message>
        <source>Eksik: %1.</source>
        <translation>Eksik: %1.</translation>
    </message>
    <message>
        <source>Bilinmeyen: %1.</source>
        <translation>Bilinmeyen: %1.</translation>
    </message>
    <message>
        <source>%1 sütun var, %2 olmalı</source>
        <translation>%1 sütun var, %2 olmalı</translation>
    </message>
    <message>
        <source>tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)</source>
        <translation>tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)</translation>
    </message>
</context>
<context>
    <name>ProductExport</name>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Veri kaynağı yok.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı: %1</source>
        <translation>Dosya yazılamadı: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı.</source>
        <translation>%1 ürün dışa aktarıldı.</translation>
    </message>
</context>
<context>
    <name>ProductFileOption</name>
    <message>
        <source>--import-products ile --export-products birlikte kullanılamaz</source>
        <translation>--import-products ile --export-products birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>%1 bir dosya adı ister</source>
        <translation>%1 bir dosya adı ister</translation>
    </message>
    <message>
        <source>--skip-bad-rows yalnızca --import-products ile kullanılır</source>
        <translation>--skip-bad-rows yalnızca --import-products ile kullanılır</translation>
    </message>
    <message>
        <source>Veri kaynağı kurulamadı: %1</source>
        <translation>Veri kaynağı kurulamadı: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı: %2</source>
        <translation>%1 ürün dışa aktarıldı: %2</translation>
    </message>
    <message>
        <source>%1: %2, ayırıcı &quot;%3&quot;</source>
        <translation>%1: %2, ayırıcı &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı</source>
        <translation>%1 satır: %2 geçerli, %3 hatalı</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün</source>
        <translation>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün</translation>
    </message>
</context>
<context>
    <name>ProductForm</name>
    <message>
        <source>Ürün Kartı</source>
        <translation>Ürün Kartı</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Ürünün adı</source>
        <translation>Ürünün adı</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Stok kodu</source>
        <translation>Stok kodu</translation>
    </message>
    <message>
        <source>Barkodlar</source>
        <translation>Barkodlar</translation>
    </message>
    <message>
        <source>Barkod yazın ya da okutun</source>
        <translation>Barkod yazın ya da okutun</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Kategori</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Grup</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Birim</source>
        <translation>Birim</translation>
    </message>
    <message>
        <source>Fiyat</source>
        <translation>Fiyat</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>Tartılı ürün</source>
        <translation>Tartılı ürün</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Resim</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Resim yok</source>
        <translation>Resim yok</translation>
    </message>
    <message>
        <source>Resim Seç</source>
        <translation>Resim Seç</translation>
    </message>
    <message>
        <source>Resmi Kaldır</source>
        <translation>Resmi Kaldır</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Vazgeç</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Yeni Ürün</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Satışlarda geçen bir ürün silinmez, pasif yapılır.</source>
        <translation>&quot;%1&quot; silinsin mi? Satışlarda geçen bir ürün silinmez, pasif yapılır.</translation>
    </message>
    <message>
        <source>barkod %1 zaten listede</source>
        <translation>barkod %1 zaten listede</translation>
    </message>
    <message>
        <source>Resimler (*.png *.jpg *.jpeg)</source>
        <translation>Resimler (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message>
        <source>Dosya bulunamadı: %1</source>
        <translation>Dosya bulunamadı: %1</translation>
    </message>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Dosya çok büyük (en çok %1 MB).</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1</source>
        <translation>Dosya açılamadı: %1</translation>
    </message>
    <message>
        <source>Dosyada başlıktan başka satır yok.</source>
        <translation>Dosyada başlıktan başka satır yok.</translation>
    </message>
    <message>
        <source>kod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>kod %1 dosyada birden çok satırda var (satır %2)</translation>
    </message>
    <message>
        <source>barkod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>barkod %1 dosyada birden çok satırda var (satır %2)</translation>
    </message>
    <message>
        <source>barkod %1 zaten &quot;%2&quot; (kod %3) ürününde</source>
        <translation>barkod %1 zaten &quot;%2&quot; (kod %3) ürününde</translation>
    </message>
    <message>
        <source>Satır %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Veri kaynağı yok.</translation>
    </message>
    <message>
        <source>%1 satır hatalı; hiçbir ürün içe aktarılmadı.</source>
        <translation>%1 satır hatalı; hiçbir ürün içe aktarılmadı.</translation>
    </message>
    <message>
        <source>İçe aktarılacak geçerli satır yok.</source>
        <translation>İçe aktarılacak geçerli satır yok.</translation>
    </message>
</context>
<context>
    <name>ProductImportWriter</name>
    <message>
        <source>Barkod %1 zaten &quot;%2&quot; (kod %3) ürününde; ürün %4 içe aktarılamaz.</source>
        <translation>Barkod %1 zaten &quot;%2&quot; (kod %3) ürününde; ürün %4 içe aktarılamaz.</translation>
    </message>
    <message>
        <source>Ürünler veritabanına yazılamadı.</source>
        <translation>Ürünler veritabanına yazılamadı.</translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>KDV %%1</source>
        <translation>KDV %%1</translation>
    </message>
</context>
<context>
    <name>ProductPicture</name>
    <message>
        <source>Resim dosyası çok büyük (en çok %1 MB).</source>
        <translation>Resim dosyası çok büyük (en çok %1 MB).</translation>
    </message>
    <message>
        <source>Resim dosyası bulunamadı.</source>
        <translation>Resim dosyası bulunamadı.</translation>
    </message>
    <message>
        <source>Resim dosyası açılamadı: %1</source>
        <translation>Resim dosyası açılamadı: %1</translation>
    </message>
    <message>
        <source>Dosya bir PNG ya da JPEG resmi değil.</source>
        <translation>Dosya bir PNG ya da JPEG resmi değil.</translation>
    </message>
    <message>
        <source>Resim çok büyük (%1 × %2 nokta).</source>
        <translation>Resim çok büyük (%1 × %2 nokta).</translation>
    </message>
    <message>
        <source>Resim kaydedilemedi.</source>
        <translation>Resim kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>ProductRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1 en çok %2 karakter olabilir</translation>
    </message>
    <message>
        <source>barkod boş olamaz</source>
        <translation>barkod boş olamaz</translation>
    </message>
    <message>
        <source>barkod %1 en çok %2 karakter olabilir</source>
        <translation>barkod %1 en çok %2 karakter olabilir</translation>
    </message>
    <message>
        <source>barkod &quot;%1&quot; boşluk ya da &quot;|&quot; içeremez</source>
        <translation>barkod &quot;%1&quot; boşluk ya da &quot;|&quot; içeremez</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-8 kontrol hanesi tutmuyor</source>
        <translation>barkod %1 geçersiz: EAN-8 kontrol hanesi tutmuyor</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-13 kontrol hanesi tutmuyor</source>
        <translation>barkod %1 geçersiz: EAN-13 kontrol hanesi tutmuyor</translation>
    </message>
    <message>
        <source>kod boş olamaz</source>
        <translation>kod boş olamaz</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş olamaz</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>birim boş olamaz</source>
        <translation>birim boş olamaz</translation>
    </message>
    <message>
        <source>birim</source>
        <translation>birim</translation>
    </message>
    <message>
        <source>fiyat negatif olamaz</source>
        <translation>fiyat negatif olamaz</translation>
    </message>
    <message>
        <source>KDV oranı 0, 1, 10 ya da 20 olmalı</source>
        <translation>KDV oranı 0, 1, 10 ya da 20 olmalı</translation>
    </message>
    <message>
        <source>barkod %1 iki kez yazılmış</source>
        <translation>barkod %1 iki kez yazılmış</translation>
    </message>
    <message>
        <source>kategori boş olamaz</source>
        <translation>kategori boş olamaz</translation>
    </message>
    <message>
        <source>kategori</source>
        <translation>kategori</translation>
    </message>
    <message>
        <source>grup boş olamaz</source>
        <translation>grup boş olamaz</translation>
    </message>
    <message>
        <source>grup</source>
        <translation>grup</translation>
    </message>
    <message>
        <source>fiyat boş olamaz</source>
        <translation>fiyat boş olamaz</translation>
    </message>
    <message>
        <source>fiyat geçersiz</source>
        <translation>fiyat geçersiz</translation>
    </message>
    <message>
        <source>fiyat çok büyük (en çok %1)</source>
        <translation>fiyat çok büyük (en çok %1)</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>Stok Kartları</source>
        <translation>Stok Kartları</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da barkodla arayın</source>
        <translation>Ad, kod ya da barkodla arayın</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Yeni Ürün</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>&quot;%1&quot; kaydedildi.</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün.</source>
        <translation>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</translation>
    </message>
    <message>
        <source>Tüm kategoriler</source>
        <translation>Tüm kategoriler</translation>
    </message>
    <message>
        <source>Tüm gruplar</source>
        <translation>Tüm gruplar</translation>
    </message>
    <message>
        <source>%1 / %2 ürün</source>
        <translation>%1 / %2 ürün</translation>
    </message>
    <message>
        <source>Ürün okunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Ürün okunamadı; başka bir yerde silinmiş olabilir.</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv *.txt)</source>
        <translation>CSV dosyaları (*.csv *.txt)</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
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
    <message>
        <source>Bu kategoride etkin gruplar var; önce grupları kaldırın.</source>
        <translation>Bu kategoride etkin gruplar var; önce grupları kaldırın.</translation>
    </message>
    <message>
        <source>Kategori bulunamadı.</source>
        <translation>Kategori bulunamadı.</translation>
    </message>
    <message>
        <source>grubun kategorisi seçilmedi</source>
        <translation>grubun kategorisi seçilmedi</translation>
    </message>
    <message>
        <source>Bu grupta %1 etkin ürün var; grup kaldırılamaz.</source>
        <translation>Bu grupta %1 etkin ürün var; grup kaldırılamaz.</translation>
    </message>
    <message>
        <source>Grup bulunamadı.</source>
        <translation>Grup bulunamadı.</translation>
    </message>
    <message>
        <source>grup seçilmedi</source>
        <translation>grup seçilmedi</translation>
    </message>
    <message>
        <source>resim en çok %1 MB olabilir</source>
        <translation>resim en çok %1 MB olabilir</translation>
    </message>
    <message>
        <source>Ürün bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Ürün bulunamadı; başka bir yerde silinmiş olabilir.</translation>
    </message>
    <message>
        <source>Kod %1 zaten %2 ürününde.</source>
        <translation>Kod %1 zaten %2 ürününde.</translation>
    </message>
    <message>
        <source>Barkod %1 zaten %2 ürününde.</source>
        <translation>Barkod %1 zaten %2 ürününde.</translation>
    </message>
    <message>
        <source>Ürün satışlarda geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Ürün satışlarda geçtiği için silinmedi, pasif yapıldı.</translation>
    </message>
    <message>
        <source>Ürün silindi.</source>
        <translation>Ürün silindi.</translation>
    </message>
    <message>
        <source>ürün %1: %2</source>
        <translation>ürün %1: %2</translation>
    </message>
    <message>
        <source>kod %1 birden çok üründe</source>
        <translation>kod %1 birden çok üründe</translation>
    </message>
    <message>
        <source>barkod %1 birden çok üründe</source>
        <translation>barkod %1 birden çok üründe</translation>
    </message>
    <message>
        <source>Kod %1 zaten &quot;%2&quot; müşterisinde.</source>
        <translation>Kod %1 zaten &quot;%2&quot; müşterisinde.</translation>
    </message>
    <message>
        <source>Müşteri bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Müşteri bulunamadı; başka bir yerde silinmiş olabilir.</translation>
    </message>
    <message>
        <source>Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı.</translation>
    </message>
    <message>
        <source>Müşteri silindi.</source>
        <translation>Müşteri silindi.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Bu PIN başka bir kasiyerde kullanılıyor.</translation>
    </message>
    <message>
        <source>Bu günün Z raporu zaten alınmış.</source>
        <translation>Bu günün Z raporu zaten alınmış.</translation>
    </message>
    <message numerus="yes">
        <source>Açık ya da bekleyen %n satış var: önce satışı tamamlayın ya da iptal edin.</source>
        <translation>
            <numerusform>Açık ya da bekleyen %n satış var: önce satışı tamamlayın ya da iptal edin.</numerusform>
        </translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş olamaz</translation>
    </message>
    <message>
        <source>ad en çok %1 karakter olabilir</source>
        <translation>ad en çok %1 karakter olabilir</translation>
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
    <name>ReceiptCopyPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Fiş Kopyası</translation>
    </message>
    <message>
        <source>◀ Önceki gün</source>
        <translation>◀ Önceki gün</translation>
    </message>
    <message>
        <source>Sonraki gün ▶</source>
        <translation>Sonraki gün ▶</translation>
    </message>
    <message>
        <source>Fiş no ya da tutar ara</source>
        <translation>Fiş no ya da tutar ara</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kopya Yazdır</source>
        <translation>Kopya Yazdır</translation>
    </message>
    <message>
        <source>Bugün: %1&apos;den beri</source>
        <translation>Bugün: %1&apos;den beri</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Henüz satış yok</source>
        <translation>Henüz satış yok</translation>
    </message>
    <message>
        <source>Bu günde fiş yok.</source>
        <translation>Bu günde fiş yok.</translation>
    </message>
    <message>
        <source>Önce bir fiş seçin.</source>
        <translation>Önce bir fiş seçin.</translation>
    </message>
    <message>
        <source>Kopya yazdırılıyor.</source>
        <translation>Kopya yazdırılıyor.</translation>
    </message>
    <message>
        <source>Kopya yazdırıldı.</source>
        <translation>Kopya yazdırıldı.</translation>
    </message>
    <message>
        <source>Kopya yazdırılamadı.</source>
        <translation>Kopya yazdırılamadı.</translation>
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
    <name>ReceiptListModel</name>
    <message>
        <source>Fiş %1   %2   %3</source>
        <translation>Fiş %1   %2   %3</translation>
    </message>
</context>
<context>
    <name>ReportBuilder</name>
    <message>
        <source>Z RAPORU</source>
        <translation>Z RAPORU</translation>
    </message>
    <message>
        <source>KASİYER X RAPORU</source>
        <translation>KASİYER X RAPORU</translation>
    </message>
    <message>
        <source>X RAPORU</source>
        <translation>X RAPORU</translation>
    </message>
    <message>
        <source>Z No: %1</source>
        <translation>Z No: %1</translation>
    </message>
    <message>
        <source>Kasa: %1</source>
        <translation>Kasa: %1</translation>
    </message>
    <message>
        <source>Tarih: %1</source>
        <translation>Tarih: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Saat: %1</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Gün başı</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Gün sonu</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kasiyer: %1</translation>
    </message>
    <message>
        <source>Raporu alan: %1</source>
        <translation>Raporu alan: %1</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>İlk fiş no</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Son fiş no</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Fiş sayısı</translation>
    </message>
    <message>
        <source>Satış sayısı</source>
        <translation>Satış sayısı</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Brüt satış</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>NET SATIŞ</source>
        <translation>NET SATIŞ</translation>
    </message>
    <message>
        <source>ÖDEMELER</source>
        <translation>ÖDEMELER</translation>
    </message>
    <message>
        <source>Ödeme yok</source>
        <translation>Ödeme yok</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>KDV %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>Matrah</translation>
    </message>
    <message>
        <source>TOPLAM KDV</source>
        <translation>TOPLAM KDV</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Satır iptali</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Satış iptali</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Fiş kopyası</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Kasa giriş</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Kasa çıkış</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Nakit tahsilat</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>BEKLENEN NAKİT</source>
        <translation>BEKLENEN NAKİT</translation>
    </message>
    <message>
        <source>KASA GİRİŞ</source>
        <translation>KASA GİRİŞ</translation>
    </message>
    <message>
        <source>KASA ÇIKIŞ</source>
        <translation>KASA ÇIKIŞ</translation>
    </message>
    <message>
        <source>No: %1</source>
        <translation>No: %1</translation>
    </message>
    <message>
        <source>TUTAR</source>
        <translation>TUTAR</translation>
    </message>
    <message>
        <source>Açıklama: %1</source>
        <translation>Açıklama: %1</translation>
    </message>
    <message>
        <source>İmza:</source>
        <translation>İmza:</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Bölüm</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Kalem</source>
        <translation>Kalem</translation>
    </message>
    <message>
        <source>Adet</source>
        <translation>Adet</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Raporu</translation>
    </message>
    <message>
        <source>X Raporu</source>
        <translation>X Raporu</translation>
    </message>
    <message>
        <source>Z No</source>
        <translation>Z No</translation>
    </message>
    <message>
        <source>Kasa</source>
        <translation>Kasa</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kasiyer</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Gün başı</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Gün sonu</translation>
    </message>
    <message>
        <source>Rapor zamanı</source>
        <translation>Rapor zamanı</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>İlk fiş no</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Son fiş no</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Fiş sayısı</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Brüt satış</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>İndirim</translation>
    </message>
    <message>
        <source>Net satış</source>
        <translation>Net satış</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödeme</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>KDV %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>Matrah</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>KDV</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Satır iptali</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Satış iptali</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Fiş kopyası</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Kasa giriş</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Kasa çıkış</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Nakit tahsilat</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Para üstü</translation>
    </message>
    <message>
        <source>Beklenen nakit</source>
        <translation>Beklenen nakit</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>En çok satan</source>
        <translation>En çok satan</translation>
    </message>
    <message>
        <source>%1 yazılamadı: %2</source>
        <translation>%1 yazılamadı: %2</translation>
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
    <name>SaleStaff</name>
    <message>
        <source>Satır iptali: %1</source>
        <translation>Satır iptali: %1</translation>
    </message>
    <message>
        <source>Satış iptali: ref %1</source>
        <translation>Satış iptali: ref %1</translation>
    </message>
    <message>
        <source>Satır indirimi: %1</source>
        <translation>Satır indirimi: %1</translation>
    </message>
    <message>
        <source>Satış indirimi: %1</source>
        <translation>Satış indirimi: %1</translation>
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
    <name>SalesCharts</name>
    <message>
        <source>Saatlere göre satış</source>
        <translation>Saatlere göre satış</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>En çok satan 10 ürün</source>
        <translation>En çok satan 10 ürün</translation>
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
    <name>TaxNumber</name>
    <message>
        <source>vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor</source>
        <translation>vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor</translation>
    </message>
    <message>
        <source>T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor</source>
        <translation>T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor</translation>
    </message>
    <message>
        <source>vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı</source>
        <translation>vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı</translation>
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
    <message>
        <source>Yapılandırılmış %1 yok: &quot;%2&quot; değeri &quot;%3&quot;</source>
        <translation>Yapılandırılmış %1 yok: &quot;%2&quot; değeri &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırılamadı</source>
        <translation>Test sayfası %1 üzerinde yazdırılamadı</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırıldı</source>
        <translation>Test sayfası %1 üzerinde yazdırıldı</translation>
    </message>
    <message>
        <source>Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok</source>
        <translation>Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok</translation>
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
    <message>
        <source>%1 ilk ürünle satışa eklenecek.</source>
        <translation>%1 ilk ürünle satışa eklenecek.</translation>
    </message>
    <message>
        <source>Kapat: programı kapatmak</source>
        <translation>Kapat: programı kapatmak</translation>
    </message>
    <message>
        <source>Program kapatılsın mı?</source>
        <translation>Program kapatılsın mı?</translation>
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
<context>
    <name>ZReportPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z Raporu</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>secondary</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Z Raporu Al</source>
        <translation>Z Raporu Al</translation>
    </message>
    <message>
        <source>Açık gün (ön izleme)</source>
        <translation>Açık gün (ön izleme)</translation>
    </message>
    <message>
        <source>Z %1  –  %2</source>
        <translation>Z %1  –  %2</translation>
    </message>
    <message>
        <source>İş günü kapatılacak ve Z raporu alınacak. Devam edilsin mi?</source>
        <translation>İş günü kapatılacak ve Z raporu alınacak. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Z %1 alındı; yeni iş günü başladı.</source>
        <translation>Z %1 alındı; yeni iş günü başladı.</translation>
    </message>
    <message>
        <source>%1 klasörüne yazılamıyor: %2</source>
        <translation>%1 klasörüne yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
</context>
</TS>
