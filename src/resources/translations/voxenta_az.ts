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
    <name>CallerIdBanner</name>
    <message>
        <source>Satışa ekle</source>
        <translation>Satışa əlavə et</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni müşteri</source>
        <translation>Yeni müştəri</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Numara gizli</source>
        <translation>Nömrə gizlidir</translation>
    </message>
    <message>
        <source>Arayan: %1  %2</source>
        <translation>Zəng edən: %1  %2</translation>
    </message>
    <message>
        <source>Arayan: %1 (kayıtlı değil)</source>
        <translation>Zəng edən: %1 (qeydiyyatda yoxdur)</translation>
    </message>
</context>
<context>
    <name>CardListDelegate</name>
    <message>
        <source>Pasif</source>
        <translation>Passiv</translation>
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
    <name>CashMovementPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Kassaya mədaxil</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Məbləğ</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Açıqlama</translation>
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
        <translation>İmtina</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Kassadan məxaric</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kassir: %1</translation>
    </message>
    <message>
        <source>Kasada beklenen nakit: %1</source>
        <translation>Kassada gözlənilən nağd pul: %1</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Götürülən məbləğ kassada gözlənilən nağd puldan (%1) çoxdur: menecerin təsdiqi lazımdır.</translation>
    </message>
    <message>
        <source>Kasa Çıkış: %1</source>
        <translation>Kassadan məxaric: %1</translation>
    </message>
    <message>
        <source>Kasa çıkışı için yönetici onayı gerekiyor.</source>
        <translation>Kassadan məxaric üçün menecerin təsdiqi lazımdır.</translation>
    </message>
    <message>
        <source>Yine de çekilsin mi?</source>
        <translation>Yenə də götürülsün?</translation>
    </message>
</context>
<context>
    <name>CashMovements</name>
    <message>
        <source>Tutarı yazın.</source>
        <translation>Məbləği daxil edin.</translation>
    </message>
    <message>
        <source>Tutar sıfır olamaz.</source>
        <translation>Məbləğ sıfır ola bilməz.</translation>
    </message>
    <message>
        <source>Açıklama en çok %1 karakter olabilir.</source>
        <translation>Açıqlama ən çox %1 simvol ola bilər.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>Məbləğ sıfırdan böyük olmalıdır.</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Götürülən məbləğ kassada gözlənilən nağd puldan (%1) çoxdur: menecerin təsdiqi lazımdır.</translation>
    </message>
</context>
<context>
    <name>CashierListModel</name>
    <message>
        <source>Yönetici</source>
        <translation>Menecer</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Pasif</source>
        <translation>Passiv</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Görev</source>
        <translation>Vəzifə</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Vəziyyət</translation>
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
        <translation>Kassirlər</translation>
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
        <translation>Vəzifə</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Aktiv</translation>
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
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Yeni Kasiyer</source>
        <translation>Yeni kassir</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Yönetici</source>
        <translation>Menecer</translation>
    </message>
    <message>
        <source>4-6 rakam</source>
        <translation>4-6 rəqəm</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Boş qalsa, dəyişmir</translation>
    </message>
    <message>
        <source>%1 kaydedildi.</source>
        <translation>%1 yadda saxlanıldı.</translation>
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
        <translation>Kassir</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Kasiyer X Raporu</source>
        <translation>Kassirin X hesabatı</translation>
    </message>
    <message>
        <source>Kasa X Raporu</source>
        <translation>Kassanın X hesabatı</translation>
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
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Kassirlər</translation>
    </message>
    <message>
        <source>Çıkış Yap</source>
        <translation>Çıxış et</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Çap et</translation>
    </message>
    <message>
        <source>%1 (Yönetici)</source>
        <translation>%1 (Menecer)</translation>
    </message>
    <message>
        <source>%1 (Kasiyer)</source>
        <translation>%1 (Kassir)</translation>
    </message>
    <message>
        <source>Giriş yapan kasiyer yok</source>
        <translation>Daxil olmuş kassir yoxdur</translation>
    </message>
    <message>
        <source>Kasiyer listesi</source>
        <translation>Kassirlərin siyahısı</translation>
    </message>
</context>
<context>
    <name>CashierStore</name>
    <message>
        <source>Kasiyerin adını yazın.</source>
        <translation>Kassirin adını daxil edin.</translation>
    </message>
    <message numerus="yes">
        <source>Ad en çok %n karakter olabilir.</source>
        <translation>
            <numerusform>Ad ən çoxu %n simvol ola bilər.</numerusform>
            <numerusform>Ad ən çoxu %n simvol ola bilər.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN 4 ile 6 rakamdan oluşmalı.</source>
        <translation>PIN 4-6 rəqəmdən ibarət olmalıdır.</translation>
    </message>
    <message>
        <source>Bu kasiyer artık kayıtlı değil.</source>
        <translation>Bu kassir artıq qeydiyyatda deyil.</translation>
    </message>
    <message>
        <source>İlk kasiyer bir yönetici olmalı.</source>
        <translation>İlk kassir menecer olmalıdır.</translation>
    </message>
    <message>
        <source>En az bir etkin yönetici kalmalı.</source>
        <translation>Ən azı bir aktiv menecer qalmalıdır.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Bu PIN başqa kassirdə istifadə olunur.</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Həddən çox yanlış PIN daxil edildi: %n saniyə gözləyin.</numerusform>
            <numerusform>Həddən çox yanlış PIN daxil edildi: %n saniyə gözləyin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kez yanlış PIN girildi: PIN girişi %1 saniye kilitlendi.</source>
        <translation>
            <numerusform>%n dəfə yanlış PIN daxil edildi: PIN girişi %1 saniyəlik bağlandı.</numerusform>
            <numerusform>%n dəfə yanlış PIN daxil edildi: PIN girişi %1 saniyəlik bağlandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN yanlış.</source>
        <translation>PIN yanlışdır.</translation>
    </message>
    <message>
        <source>Bu işlem için bir yöneticinin PIN&apos;i gerekiyor.</source>
        <translation>Bu əməliyyat üçün menecerin PIN-i lazımdır.</translation>
    </message>
</context>
<context>
    <name>CatalogueEditor</name>
    <message>
        <source>Kategoriler ve Gruplar</source>
        <translation>Kateqoriyalar və qruplar</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Kateqoriyalar</translation>
    </message>
    <message>
        <source>Yukarı</source>
        <translation>Yuxarı</translation>
    </message>
    <message>
        <source>Aşağı</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Gruplar</source>
        <translation>Qruplar</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>Yeni ad</translation>
    </message>
    <message>
        <source>Kategori Ekle</source>
        <translation>Kateqoriya əlavə et</translation>
    </message>
    <message>
        <source>Grup Ekle</source>
        <translation>Qrup əlavə et</translation>
    </message>
    <message>
        <source>Kategoriyi Adlandır</source>
        <translation>Kateqoriyanın adını dəyiş</translation>
    </message>
    <message>
        <source>Grubu Adlandır</source>
        <translation>Qrupun adını dəyiş</translation>
    </message>
    <message>
        <source>Kategoriyi Kaldır</source>
        <translation>Kateqoriyanı çıxar</translation>
    </message>
    <message>
        <source>Grubu Kaldır</source>
        <translation>Qrupu çıxar</translation>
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
        <translation>%1 (çıxarılıb)</translation>
    </message>
    <message>
        <source>Kategoriyi Geri Al</source>
        <translation>Kateqoriyanı qaytar</translation>
    </message>
    <message>
        <source>Grubu Geri Al</source>
        <translation>Qrupu qaytar</translation>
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
    <message>
        <source>Veritabanı &quot;%1&quot; oluşturulamadı: %2</source>
        <translation>&quot;%1&quot; verilənlər bazasını yaratmaq mümkün olmadı: %2</translation>
    </message>
</context>
<context>
    <name>ContentPages</name>
    <message>
        <source>Veritabanı</source>
        <translation>Verilənlər bazası</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Tənzimləmələr</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Gözlədilən satışlar</translation>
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
        <source>Tercihler</source>
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Mal kartları</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Anbar</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Kontragent kartları</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Kontragentlər</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Hesabat</translation>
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
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z hesabatı</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Kassirlər</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Fayl çox böyükdür (ən çox %1 MB).</translation>
    </message>
    <message>
        <source>Dosya boş.</source>
        <translation>Fayl boşdur.</translation>
    </message>
    <message>
        <source>Dosya bir metin (CSV) dosyası değil.</source>
        <translation>Fayl mətn (CSV) faylı deyil.</translation>
    </message>
    <message>
        <source>Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.</source>
        <translation>Fayl UTF-8 kimi işarələnib, lakin yanlış UTF-8 baytları var.</translation>
    </message>
    <message>
        <source>Satır %1: tırnak işareti kapanmamış.</source>
        <translation>Sətir %1: dırnaq bağlanmayıb.</translation>
    </message>
</context>
<context>
    <name>CustomerForm</name>
    <message>
        <source>Cari Kart</source>
        <translation>Kontragent kartı</translation>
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
        <translation>Boş qalsa, avtomatik verilir</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Müşterinin adı ya da unvanı</source>
        <translation>Müştərinin adı və ya şirkətin adı</translation>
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
        <translation>E-poçt</translation>
    </message>
    <message>
        <source>Vergi dairesi</source>
        <translation>Vergi idarəsi</translation>
    </message>
    <message>
        <source>VKN / TCKN</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message>
        <source>10 haneli VKN ya da 11 haneli TCKN</source>
        <translation>10 rəqəmli VKN və ya 11 rəqəmli TCKN</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Ünvan</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Qeydlər</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Aktiv</translation>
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
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni müştəri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Belgelerde geçen bir müşteri silinmez, pasif yapılır.</source>
        <translation>&quot;%1&quot; silinsin? Sənədlərdə olan müştəri silinmir, passiv edilir.</translation>
    </message>
</context>
<context>
    <name>CustomerPicker</name>
    <message>
        <source>Müşteri Seçin</source>
        <translation>Müştəri seçin</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Ad, kod və ya telefonla axtarın</translation>
    </message>
    <message>
        <source>Perakende</source>
        <translation>Pərakəndə</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni müştəri</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
</context>
<context>
    <name>CustomerRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1 ən çox %2 simvol ola bilər</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş ola bilməz</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>telefon numarası alan koduyla birlikte 10 haneli olmalı</source>
        <translation>telefon nömrəsi kodla birlikdə 10 rəqəmli olmalıdır</translation>
    </message>
    <message>
        <source>e-posta</source>
        <translation>e-poçt</translation>
    </message>
    <message>
        <source>e-posta adresi geçersiz</source>
        <translation>e-poçt ünvanı yanlışdır</translation>
    </message>
    <message>
        <source>vergi dairesi</source>
        <translation>vergi idarəsi</translation>
    </message>
    <message>
        <source>adres</source>
        <translation>ünvan</translation>
    </message>
    <message>
        <source>notlar</source>
        <translation>qeydlər</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Cari Kartları</source>
        <translation>Kontragent kartları</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Ad, kod və ya telefonla axtarın</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Yeni müştəri</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>&quot;%1&quot; yadda saxlanıldı.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>Bu verilənlər mənbəyində kartlara yalnız baxmaq olar.</translation>
    </message>
    <message>
        <source>%1 / %2 müşteri</source>
        <translation>%1 / %2 müştəri</translation>
    </message>
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>Standart / Təyin edilmiş</translation>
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
        <translation>Hengyu S60D (displeyli)</translation>
    </message>
    <message>
        <source>Escort (göstergeli)</source>
        <translation>Escort (displeyli)</translation>
    </message>
    <message>
        <source>Toshiba 67 tuşlu</source>
        <translation>Toshiba, 67 düyməli</translation>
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
        <translation>iPOS (klaviaturalı, iki displey)</translation>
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
        <translation>Ümumi səs modemi</translation>
    </message>
    <message>
        <source>Hugin</source>
        <translation>Hugin</translation>
    </message>
    <message>
        <source>FMU (yalnızca kayıt)</source>
        <translation>FMU (yalnız jurnala yazır)</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece</source>
        <translation>Printerə qoşulmuş pul qutusu</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 (göstergenin portunda)</source>
        <translation>IBM SurePOS 500 (displeyin portunda)</translation>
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
        <translation>Ümumi termal printer</translation>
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
        <translation>Hengyu klaviaturasının displeyi</translation>
    </message>
    <message>
        <source>Escort klavyenin göstergesi</source>
        <translation>Escort klaviaturasının displeyi</translation>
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
        <translation>Yoxla</translation>
    </message>
    <message>
        <source>Göstergeli klavyeler müşteri göstergesinin portunu kullanır (boşsa SttyS3|9600); diğerleri bilgisayar klavyesi gibi bağlanır.</source>
        <translation>Displeyli klaviaturalar müştəri displeyinin portundan istifadə edir (boşdursa, SttyS3|9600); digərləri kompüter klaviaturası kimi qoşulur.</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 çekmecesi müşteri göstergesinin portundan, yazıcıya bağlı çekmece fiş yazıcısından açılır.</source>
        <translation>IBM SurePOS 500 pul qutusu müştəri displeyinin portundan, printerə qoşulmuş pul qutusu isə çek printerindən açılır.</translation>
    </message>
    <message>
        <source>Port boş bırakılırsa fiş yazıcısının portu kullanılır.</source>
        <translation>Port boş qalarsa, çek printerinin portu istifadə olunur.</translation>
    </message>
    <message>
        <source>Göstergeli POS klavyeleri de bu portu kullanır.</source>
        <translation>Displeyli POS klaviaturaları da bu portdan istifadə edir.</translation>
    </message>
    <message>
        <source>Yok (bilgisayar klavyesi)</source>
        <translation>Yoxdur (kompüter klaviaturası)</translation>
    </message>
    <message>
        <source>Yok</source>
        <translation>Yoxdur</translation>
    </message>
    <message>
        <source>Tanınmayan model: %1</source>
        <translation>Tanınmayan model: %1</translation>
    </message>
    <message>
        <source>Model seçilmedi</source>
        <translation>Model seçilməyib</translation>
    </message>
    <message>
        <source>%1 sütun</source>
        <translation>%1 sütun</translation>
    </message>
    <message>
        <source>%1 sütun (küçük yazıda %2)</source>
        <translation>%1 sütun (kiçik şriftdə %2)</translation>
    </message>
    <message>
        <source>Test ediliyor...</source>
        <translation>Yoxlanılır...</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Uğurlu</translation>
    </message>
    <message>
        <source>Başarısız</source>
        <translation>Uğursuz</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>karşılama satırı %1</source>
        <translation>salamlama sətri %1</translation>
    </message>
    <message>
        <source>kapanış satırı %1</source>
        <translation>vidalaşma sətri %1</translation>
    </message>
    <message>
        <source>kasa kapalı satırı %1</source>
        <translation>&quot;kassa bağlıdır&quot; sətri %1</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Çek printeri</translation>
    </message>
    <message>
        <source>Fatura yazıcısı</source>
        <translation>Hesab printeri</translation>
    </message>
    <message>
        <source>Müşteri göstergesi</source>
        <translation>Müştəri displeyi</translation>
    </message>
    <message>
        <source>Para çekmecesi</source>
        <translation>Pul qutusu</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Tərəzi</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Barkod oxuyucu</translation>
    </message>
    <message>
        <source>Arayan numara (Caller ID)</source>
        <translation>Zəng edənin nömrəsi (Caller ID)</translation>
    </message>
    <message>
        <source>POS klavyesi</source>
        <translation>POS klaviaturası</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: port seçilmedi.</source>
        <translation>%1: port seçilməyib.</translation>
    </message>
    <message>
        <source>%1: bu gösterge POS klavyesinin üzerindedir; POS klavyesi olarak da %2 seçin.</source>
        <translation>%1: bu displey POS klaviaturasının üzərindədir; POS klaviaturası kimi də %2 seçin.</translation>
    </message>
    <message>
        <source>%1: bu çekmece müşteri göstergesinin portundan açılır; göstergenin portunu girin.</source>
        <translation>%1: bu pul qutusu müştəri displeyinin portundan açılır; displeyin portunu daxil edin.</translation>
    </message>
    <message>
        <source>%1: %2 %3 karakter; gösterge %4 karakter gösterir ve satırı &quot;%5&quot; olarak keser. Satırı kısaltın.</source>
        <translation>%1: %2 %3 simvoldur; displey %4 simvol göstərir və sətri &quot;%5&quot; kimi kəsir. Sətri qısaldın.</translation>
    </message>
    <message>
        <source>%1: müşteri kartı ön eki 0 ile %2 arasında bir karakter kodu olmalı.</source>
        <translation>%1: müştəri kartının prefiksi 0 ilə %2 arasında simvol kodu olmalıdır.</translation>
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
        <translation>Qoşulmuş cihazlar</translation>
    </message>
    <message>
        <source>Fiş başlığı ve alt satırları</source>
        <translation>Çekin başlığı və alt sətirləri</translation>
    </message>
    <message>
        <source>Başlık 1</source>
        <translation>Başlıq 1</translation>
    </message>
    <message>
        <source>Başlık 2</source>
        <translation>Başlıq 2</translation>
    </message>
    <message>
        <source>Başlık 3</source>
        <translation>Başlıq 3</translation>
    </message>
    <message>
        <source>Başlık 4</source>
        <translation>Başlıq 4</translation>
    </message>
    <message>
        <source>Alt satır 1</source>
        <translation>Alt sətir 1</translation>
    </message>
    <message>
        <source>Alt satır 2</source>
        <translation>Alt sətir 2</translation>
    </message>
    <message>
        <source>Gösterge satırları</source>
        <translation>Displey sətirləri</translation>
    </message>
    <message>
        <source>Donanım akış denetimi (RTS/CTS)</source>
        <translation>Aparat axın nəzarəti (RTS/CTS)</translation>
    </message>
    <message>
        <source>Karşılama 1</source>
        <translation>Salamlama 1</translation>
    </message>
    <message>
        <source>Karşılama 2</source>
        <translation>Salamlama 2</translation>
    </message>
    <message>
        <source>Kapanış 1</source>
        <translation>Vidalaşma 1</translation>
    </message>
    <message>
        <source>Kapanış 2</source>
        <translation>Vidalaşma 2</translation>
    </message>
    <message>
        <source>Kasa kapalı 1</source>
        <translation>Kassa bağlıdır 1</translation>
    </message>
    <message>
        <source>Kasa kapalı 2</source>
        <translation>Kassa bağlıdır 2</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Klavye</source>
        <translation>Klaviatura</translation>
    </message>
    <message>
        <source>Müşteri kartı ön eki (karakter kodu)</source>
        <translation>Müştəri kartının prefiksi (simvol kodu)</translation>
    </message>
    <message>
        <source>Programlanabilir tuşların adları</source>
        <translation>Proqramlaşdırılan düymələrin adları</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Bir aygıt testi sürüyor; bittikten sonra kaydedin.</source>
        <translation>Cihaz yoxlanılır; bitdikdən sonra yadda saxlayın.</translation>
    </message>
    <message>
        <source>Kaydedildi; aygıtlar yeni ayarlarla kuruldu.</source>
        <translation>Yadda saxlanıldı; cihazlar yeni tənzimləmələrlə quruldu.</translation>
    </message>
    <message>
        <source>%1 açılamadı (port %2); satış ekranı onsuz çalışır.</source>
        <translation>%1 açılmadı (port %2); satış ekranı onsuz işləyir.</translation>
    </message>
    <message>
        <source>Gösterge satır başına %1 karakter gösterir.</source>
        <translation>Displey hər sətirdə %1 simvol göstərir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; göstergede &quot;%2&quot; olarak kesilir.</source>
        <translation>&quot;%1&quot; displeydə &quot;%2&quot; kimi kəsilir.</translation>
    </message>
    <message>
        <source>ön ek yok</source>
        <translation>prefiks yoxdur</translation>
    </message>
    <message>
        <source>görünmeyen karakter</source>
        <translation>görünməyən simvol</translation>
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
    <name>DrawerJob</name>
    <message>
        <source>Çekmece açılamadı</source>
        <translation>Pul qutusu açılmadı</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Değer Giriniz</source>
        <translation>Dəyəri daxil edin</translation>
    </message>
    <message>
        <source>Yüzde (%)</source>
        <translation>Faiz (%)</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Məbləğ</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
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
    <name>ImportView</name>
    <message>
        <source>Ürünleri İçe Aktar</source>
        <translation>Məhsulları idxal et</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>İlkin baxış</translation>
    </message>
    <message>
        <source>Hatalar</source>
        <translation>Xətalar</translation>
    </message>
    <message>
        <source>Hatalı satırları atla</source>
        <translation>Xətalı sətirləri burax</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Satır</source>
        <translation>Sətir</translation>
    </message>
    <message>
        <source>%1 (%2, ayırıcı &quot;%3&quot;)</source>
        <translation>%1 (%2, ayırıcı &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı.</source>
        <translation>%1 sətir: %2 düzgün, %3 xətalı.</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>bəli</translation>
    </message>
    <message>
        <source>hayır</source>
        <translation>xeyr</translation>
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
        <translation>İnteqrasiya</translation>
    </message>
    <message>
        <source>REST sunucusu (ana terminal)</source>
        <translation>REST serveri (əsas terminal)</translation>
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
        <translation>Vəziyyət</translation>
    </message>
    <message>
        <source>Etkin oturumlar</source>
        <translation>Aktiv sessiyalar</translation>
    </message>
    <message>
        <source>Ayar dosyası</source>
        <translation>Tənzimləmə faylı</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Yenidən başlat</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Yeniləmə</translation>
    </message>
    <message>
        <source>Güncelleme adresi</source>
        <translation>Yeniləmə ünvanı</translation>
    </message>
    <message>
        <source>örn. https://guncelleme.ornek/_update/</source>
        <translation>məs. https://guncelleme.ornek/_update/</translation>
    </message>
    <message>
        <source>Kapsam</source>
        <translation>Əhatə</translation>
    </message>
    <message>
        <source>virgülle ayrılmış adlar</source>
        <translation>vergüllə ayrılmış adlar</translation>
    </message>
    <message>
        <source>Güvenilen sertifikalar (PEM dosyası)</source>
        <translation>Etibarlı sertifikatlar (PEM faylı)</translation>
    </message>
    <message>
        <source>Şimdi kontrol et</source>
        <translation>İndi yoxla</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Kaydedildi; güncelleme ayarları sonraki kontrolde kullanılır.</source>
        <translation>Yadda saxlanıldı; yeniləmə tənzimləmələri növbəti yoxlamada istifadə olunacaq.</translation>
    </message>
    <message>
        <source>Bu terminal ana terminal değil; REST sunucusu yalnızca ana terminalde (PostgreSQL) çalışır.</source>
        <translation>Bu terminal əsas terminal deyil; REST serveri yalnız əsas terminalda (PostgreSQL) işləyir.</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Dinliyor</source>
        <translation>Dinləyir</translation>
    </message>
    <message>
        <source>Dinlemiyor: %1</source>
        <translation>Dinləmir: %1</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatıldı.</source>
        <translation>REST serveri yenidən başladıldı.</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatılamadı: %1</source>
        <translation>REST serverini yenidən başlatmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Kontrol edilemedi: %1</source>
        <translation>Yoxlamaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Yeni sürüm yok (mevcut sürüm %1).</source>
        <translation>Yeni versiya yoxdur (cari versiya %1).</translation>
    </message>
    <message>
        <source>Bulunan sürüm: %1 (mevcut sürüm %2).</source>
        <translation>Tapılan versiya: %1 (cari versiya %2).</translation>
    </message>
    <message>
        <source>Kritik sürüm: %1.</source>
        <translation>Kritik versiya: %1.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna soruluyor...</source>
        <translation>Yeniləmə serverinə sorğu göndərilir...</translation>
    </message>
    <message>
        <source>Kritik güncelleştirme yapılmadı; program bir sonraki açılışta yeniden soracak.</source>
        <translation>Kritik yeniləmə edilmədi; proqram növbəti açılışda yenidən soruşacaq.</translation>
    </message>
    <message>
        <source>%1 indiriliyor...</source>
        <translation>%1 endirilir...</translation>
    </message>
    <message>
        <source>Güncelleyici başlatıldı; program kapanıyor.</source>
        <translation>Yeniləyici başladıldı; proqram bağlanır.</translation>
    </message>
    <message>
        <source>Güncelleştirme başlatılamadı; program çalışmaya devam ediyor.</source>
        <translation>Yeniləməni başlatmaq mümkün olmadı; proqram işləməyə davam edir.</translation>
    </message>
    <message>
        <source>Güncelleştirme istenmedi.</source>
        <translation>Yeniləmədən imtina edildi.</translation>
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
    <name>LoginView</name>
    <message>
        <source>Voxenta</source>
        <translation>Voxenta</translation>
    </message>
    <message>
        <source>Kasiyer Girişi</source>
        <translation>Kassirin girişi</translation>
    </message>
    <message>
        <source>PIN&apos;inizi girin</source>
        <translation>PIN-inizi daxil edin</translation>
    </message>
</context>
<context>
    <name>ManagerPinDialog</name>
    <message>
        <source>Yönetici Onayı</source>
        <translation>Menecerin təsdiqi</translation>
    </message>
    <message>
        <source>cancelOp</source>
        <translation>cancelOp</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Yönetici PIN&apos;i</source>
        <translation>Menecerin PIN-i</translation>
    </message>
</context>
<context>
    <name>PausedSalesPage</name>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Gözlədilən satışlar</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Pərakəndə ]</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Gözlədilən satış yoxdur.</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Ödeme</source>
        <translation>Ödəniş</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Qalan</translation>
    </message>
    <message>
        <source>Ödenen</source>
        <translation>Ödənilib</translation>
    </message>
    <message>
        <source>Alınan tutar</source>
        <translation>Alınan məbləğ</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>QALIQ</translation>
    </message>
    <message>
        <source>Yeni Satış</source>
        <translation>Yeni satış</translation>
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
        <translation>Kassirin girişi</translation>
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
        <translation>Təmizlə</translation>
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
        <translation>Daxil ol</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Çox sayda yanlış PIN daxil edildi: %n saniyə gözləyin.</numerusform>
            <numerusform>Çox sayda yanlış PIN daxil edildi: %n saniyə gözləyin.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortSpec</name>
    <message>
        <source>seri port seçilmedi.</source>
        <translation>ardıcıl port seçilməyib.</translation>
    </message>
    <message>
        <source>seri port adında &quot;|&quot; olamaz: &quot;%1&quot;.</source>
        <translation>ardıcıl portun adında &quot;|&quot; ola bilməz: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>baud hızı 1 ile %1 arasında bir sayı olmalı (örneğin 9600), &quot;%2&quot; değil.</source>
        <translation>baud sürəti 1 ilə %1 arasında ədəd olmalıdır (məsələn, 9600), &quot;%2&quot; yox.</translation>
    </message>
    <message>
        <source>TCP için sunucu adı ya da IP adresi girilmedi.</source>
        <translation>TCP üçün server adı və ya IP ünvanı daxil edilməyib.</translation>
    </message>
    <message>
        <source>TCP sunucu adı geçersiz: &quot;%1&quot;.</source>
        <translation>TCP server adı yanlışdır: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>TCP portu 1 ile 65535 arasında bir sayı olmalı, &quot;%1&quot; değil.</source>
        <translation>TCP portu 1 ilə 65535 arasında ədəd olmalıdır, &quot;%1&quot; yox.</translation>
    </message>
    <message>
        <source>Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı, &quot;%1&quot; değil.</source>
        <translation>Bluetooth ünvanı 00:11:22:33:44:55 formatında olmalıdır, &quot;%1&quot; yox.</translation>
    </message>
</context>
<context>
    <name>PortSpecEdit</name>
    <message>
        <source>Yok</source>
        <translation>Yoxdur</translation>
    </message>
    <message>
        <source>Seri port</source>
        <translation>Ardıcıl port</translation>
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
        <translation>Server və ya IP ünvanı</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Elle yazılmış</source>
        <translation>Əl ilə yazılmış</translation>
    </message>
</context>
<context>
    <name>PreferenceSettings</name>
    <message>
        <source>Dil tr, az, ru, en ya da boş olmalı, &quot;%1&quot; değil.</source>
        <translation>Dil tr, az, ru, en və ya boş olmalıdır, &quot;%1&quot; yox.</translation>
    </message>
    <message>
        <source>Tema seçilmedi.</source>
        <translation>Mövzu seçilməyib.</translation>
    </message>
    <message>
        <source>Yazı boyu %1 ile %2 punto arasında olmalı, %3 değil.</source>
        <translation>Şrift ölçüsü %1 ilə %2 punkt arasında olmalıdır, %3 yox.</translation>
    </message>
    <message>
        <source>Ekran ölçeği otomatik (-1) ya da %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Ekran miqyası avtomatik (-1) və ya %1 ilə %2 arasında olmalıdır, %3 yox.</translation>
    </message>
    <message>
        <source>Ürün kutusu görünümü 0 ya da 1 olmalı, %1 değil.</source>
        <translation>Məhsul qutularının görünüşü 0 və ya 1 olmalıdır, %1 yox.</translation>
    </message>
    <message>
        <source>Günlük düzeyi %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Jurnal səviyyəsi %1 ilə %2 arasında olmalıdır, %3 yox.</translation>
    </message>
    <message>
        <source>Kasa numarası %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Kassa nömrəsi %1 ilə %2 arasında olmalıdır, %3 yox.</translation>
    </message>
    <message>
        <source>dil</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>tema</source>
        <translation>mövzu</translation>
    </message>
    <message>
        <source>yazı boyu</source>
        <translation>şrift ölçüsü</translation>
    </message>
    <message>
        <source>ekran ölçeği</source>
        <translation>ekran miqyası</translation>
    </message>
    <message>
        <source>ekran klavyesi</source>
        <translation>ekran klaviaturası</translation>
    </message>
    <message>
        <source>ürün kutuları</source>
        <translation>məhsul qutuları</translation>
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
        <translation>Seçimlər</translation>
    </message>
    <message>
        <source>Dil *</source>
        <translation>Dil *</translation>
    </message>
    <message>
        <source>Tema *</source>
        <translation>Mövzu *</translation>
    </message>
    <message>
        <source>Yazı boyu (punto) *</source>
        <translation>Şrift ölçüsü (punkt) *</translation>
    </message>
    <message>
        <source>Ekran ölçeği *</source>
        <translation>Ekran miqyası *</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Avtomatik</translation>
    </message>
    <message>
        <source>Ekran klavyesi *</source>
        <translation>Ekran klaviaturası *</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Açıq</translation>
    </message>
    <message>
        <source>Ürün kutuları *</source>
        <translation>Məhsul qutuları *</translation>
    </message>
    <message>
        <source>Günlük düzeyi</source>
        <translation>Jurnal səviyyəsi</translation>
    </message>
    <message>
        <source>Kasa numarası</source>
        <translation>Kassa nömrəsi</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>* işaretli ayarlar program yeniden başlatılınca geçerli olur; günlük düzeyi ve kasa numarası hemen.</source>
        <translation>* ilə işarələnmiş tənzimləmələr proqram yenidən başladılanda qüvvəyə minir; jurnal səviyyəsi və kassa nömrəsi isə dərhal.</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Yenidən başlat</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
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
        <translation>Tərcümə yoxdur (sistemin dili)</translation>
    </message>
    <message>
        <source>Ad, fiyat ve resim</source>
        <translation>Ad, qiymət və şəkil</translation>
    </message>
    <message>
        <source>Yalnızca ad</source>
        <translation>Yalnız ad</translation>
    </message>
    <message>
        <source>0 İz (trace)</source>
        <translation>0 İz (trace)</translation>
    </message>
    <message>
        <source>1 Ayrıntılı (debug)</source>
        <translation>1 Ətraflı (debug)</translation>
    </message>
    <message>
        <source>2 Bilgi</source>
        <translation>2 Məlumat</translation>
    </message>
    <message>
        <source>3 Uyarı</source>
        <translation>3 Xəbərdarlıq</translation>
    </message>
    <message>
        <source>4 Hata</source>
        <translation>4 Xəta</translation>
    </message>
    <message>
        <source>5 Ölümcül hata</source>
        <translation>5 Ölümcül xəta</translation>
    </message>
    <message>
        <source>6 Kapalı</source>
        <translation>6 Söndürülüb</translation>
    </message>
    <message>
        <source>%1 (programda yok)</source>
        <translation>%1 (proqramda yoxdur)</translation>
    </message>
    <message>
        <source>Kaydedildi.</source>
        <translation>Yadda saxlanıldı.</translation>
    </message>
    <message>
        <source>Kaydedildi. Yeniden başlatınca geçerli olacak: %1. &quot;Yeniden başlat&quot; ile şimdi başlatabilirsiniz.</source>
        <translation>Yadda saxlanıldı. Yenidən başladandan sonra qüvvəyə minəcək: %1. &quot;Yenidən başlat&quot; ilə indi başlada bilərsiniz.</translation>
    </message>
    <message>
        <source>Program yeniden başlatılamadı; bu oturum açık kalıyor.</source>
        <translation>Proqramı yenidən başlatmaq mümkün olmadı; bu sessiya açıq qalır.</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>%1. Tekrar denensin mi?</source>
        <translation>%1. Yenidən cəhd edilsin?</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Pul qutusu</translation>
    </message>
    <message>
        <source>Çekmece açılamadı: %1</source>
        <translation>Pul qutusu açılmadı: %1</translation>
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
    <name>ProductCsv</name>
    <message>
        <source>Başlıkta &quot;%1&quot; sütunu iki kez var.</source>
        <translation>Başlıqda &quot;%1&quot; sütunu iki dəfə var.</translation>
    </message>
    <message>
        <source>Sütunlar yanlış; ilk satır şu başlıkları taşımalı: %1.</source>
        <translation>Sütunlar yanlışdır; birinci sətirdə bu başlıqlar olmalıdır: %1.</translation>
    </message>
    <message>
        <source>Eksik: %1.</source>
        <translation>Çatışmır: %1.</translation>
    </message>
    <message>
        <source>Bilinmeyen: %1.</source>
        <translation>Naməlum: %1.</translation>
    </message>
    <message>
        <source>%1 sütun var, %2 olmalı</source>
        <translation>%1 sütun var, %2 olmalıdır</translation>
    </message>
    <message>
        <source>tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)</source>
        <translation>tartılı sütununun dəyəri yanlışdır (1 və ya 0, evet və ya hayır)</translation>
    </message>
</context>
<context>
    <name>ProductExport</name>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Verilənlər mənbəyi yoxdur.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı: %1</source>
        <translation>Faylı yazmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı.</source>
        <translation>%1 məhsul ixrac edildi.</translation>
    </message>
</context>
<context>
    <name>ProductFileOption</name>
    <message>
        <source>--import-products ile --export-products birlikte kullanılamaz</source>
        <translation>--import-products və --export-products birlikdə istifadə edilə bilməz</translation>
    </message>
    <message>
        <source>%1 bir dosya adı ister</source>
        <translation>%1 fayl adı tələb edir</translation>
    </message>
    <message>
        <source>--skip-bad-rows yalnızca --import-products ile kullanılır</source>
        <translation>--skip-bad-rows yalnız --import-products ilə istifadə olunur</translation>
    </message>
    <message>
        <source>Veri kaynağı kurulamadı: %1</source>
        <translation>Verilənlər mənbəyini qurmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı: %2</source>
        <translation>%1 məhsul ixrac edildi: %2</translation>
    </message>
    <message>
        <source>%1: %2, ayırıcı &quot;%3&quot;</source>
        <translation>%1: %2, ayırıcı &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı</source>
        <translation>%1 sətir: %2 düzgün, %3 xətalı</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün</source>
        <translation>İdxal edildi: %1 yeni, %2 yenilənmiş, %3 dəyişməmiş məhsul</translation>
    </message>
</context>
<context>
    <name>ProductForm</name>
    <message>
        <source>Ürün Kartı</source>
        <translation>Məhsul kartı</translation>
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
        <translation>Məhsulun adı</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Stok kodu</source>
        <translation>Mal kodu</translation>
    </message>
    <message>
        <source>Barkodlar</source>
        <translation>Barkodlar</translation>
    </message>
    <message>
        <source>Barkod yazın ya da okutun</source>
        <translation>Barkodu yazın və ya skan edin</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Əlavə et</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Çıxar</translation>
    </message>
    <message>
        <source>Kategori</source>
        <translation>Kateqoriya</translation>
    </message>
    <message>
        <source>Grup</source>
        <translation>Qrup</translation>
    </message>
    <message>
        <source>Birim</source>
        <translation>Vahid</translation>
    </message>
    <message>
        <source>Fiyat</source>
        <translation>Qiymət</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>ƏDV</translation>
    </message>
    <message>
        <source>Tartılı ürün</source>
        <translation>Çəkili məhsul</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Resim</source>
        <translation>Şəkil</translation>
    </message>
    <message>
        <source>Resim yok</source>
        <translation>Şəkil yoxdur</translation>
    </message>
    <message>
        <source>Resim Seç</source>
        <translation>Şəkil seç</translation>
    </message>
    <message>
        <source>Resmi Kaldır</source>
        <translation>Şəkli sil</translation>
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
        <translation>İmtina</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Yadda saxla</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Yeni məhsul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Satışlarda geçen bir ürün silinmez, pasif yapılır.</source>
        <translation>&quot;%1&quot; silinsin? Satışlarda olan məhsul silinmir, passiv edilir.</translation>
    </message>
    <message>
        <source>barkod %1 zaten listede</source>
        <translation>barkod %1 artıq siyahıdadır</translation>
    </message>
    <message>
        <source>Resimler (*.png *.jpg *.jpeg)</source>
        <translation>Şəkillər (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message>
        <source>Dosya bulunamadı: %1</source>
        <translation>Fayl tapılmadı: %1</translation>
    </message>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Fayl çox böyükdür (ən çox %1 MB).</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1</source>
        <translation>Faylı açmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Dosyada başlıktan başka satır yok.</source>
        <translation>Faylda başlıqdan başqa sətir yoxdur.</translation>
    </message>
    <message>
        <source>kod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>kod %1 faylda bir neçə sətirdə var (sətir %2)</translation>
    </message>
    <message>
        <source>barkod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>barkod %1 faylda bir neçə sətirdə var (sətir %2)</translation>
    </message>
    <message>
        <source>barkod %1 zaten &quot;%2&quot; (kod %3) ürününde</source>
        <translation>barkod %1 artıq &quot;%2&quot; (kod %3) məhsulundadır</translation>
    </message>
    <message>
        <source>Satır %1: %2</source>
        <translation>Sətir %1: %2</translation>
    </message>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Verilənlər mənbəyi yoxdur.</translation>
    </message>
    <message>
        <source>%1 satır hatalı; hiçbir ürün içe aktarılmadı.</source>
        <translation>%1 sətir xətalıdır; heç bir məhsul idxal edilmədi.</translation>
    </message>
    <message>
        <source>İçe aktarılacak geçerli satır yok.</source>
        <translation>İdxal üçün düzgün sətir yoxdur.</translation>
    </message>
</context>
<context>
    <name>ProductImportWriter</name>
    <message>
        <source>Barkod %1 zaten &quot;%2&quot; (kod %3) ürününde; ürün %4 içe aktarılamaz.</source>
        <translation>Barkod %1 artıq &quot;%2&quot; (kod %3) məhsulundadır; %4 məhsulunu idxal etmək olmaz.</translation>
    </message>
    <message>
        <source>Ürünler veritabanına yazılamadı.</source>
        <translation>Məhsulları verilənlər bazasına yazmaq mümkün olmadı.</translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>KDV %%1</source>
        <translation>ƏDV %%1</translation>
    </message>
</context>
<context>
    <name>ProductPicture</name>
    <message>
        <source>Resim dosyası çok büyük (en çok %1 MB).</source>
        <translation>Şəkil faylı çox böyükdür (ən çox %1 MB).</translation>
    </message>
    <message>
        <source>Resim dosyası bulunamadı.</source>
        <translation>Şəkil faylı tapılmadı.</translation>
    </message>
    <message>
        <source>Resim dosyası açılamadı: %1</source>
        <translation>Şəkil faylını açmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Dosya bir PNG ya da JPEG resmi değil.</source>
        <translation>Fayl PNG və ya JPEG şəkli deyil.</translation>
    </message>
    <message>
        <source>Resim çok büyük (%1 × %2 nokta).</source>
        <translation>Şəkil çox böyükdür (%1 × %2 piksel).</translation>
    </message>
    <message>
        <source>Resim kaydedilemedi.</source>
        <translation>Şəkli yadda saxlamaq mümkün olmadı.</translation>
    </message>
</context>
<context>
    <name>ProductRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1 ən çox %2 simvol ola bilər</translation>
    </message>
    <message>
        <source>barkod boş olamaz</source>
        <translation>barkod boş ola bilməz</translation>
    </message>
    <message>
        <source>barkod %1 en çok %2 karakter olabilir</source>
        <translation>barkod %1 ən çox %2 simvol ola bilər</translation>
    </message>
    <message>
        <source>barkod &quot;%1&quot; boşluk ya da &quot;|&quot; içeremez</source>
        <translation>barkod &quot;%1&quot; içində boşluq və ya &quot;|&quot; ola bilməz</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-8 kontrol hanesi tutmuyor</source>
        <translation>barkod %1 yanlışdır: EAN-8 yoxlama rəqəmi uyğun gəlmir</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-13 kontrol hanesi tutmuyor</source>
        <translation>barkod %1 yanlışdır: EAN-13 yoxlama rəqəmi uyğun gəlmir</translation>
    </message>
    <message>
        <source>kod boş olamaz</source>
        <translation>kod boş ola bilməz</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş ola bilməz</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>birim boş olamaz</source>
        <translation>vahid boş ola bilməz</translation>
    </message>
    <message>
        <source>birim</source>
        <translation>vahid</translation>
    </message>
    <message>
        <source>fiyat negatif olamaz</source>
        <translation>qiymət mənfi ola bilməz</translation>
    </message>
    <message>
        <source>KDV oranı 0, 1, 10 ya da 20 olmalı</source>
        <translation>ƏDV dərəcəsi 0, 1, 10 və ya 20 olmalıdır</translation>
    </message>
    <message>
        <source>barkod %1 iki kez yazılmış</source>
        <translation>barkod %1 iki dəfə yazılıb</translation>
    </message>
    <message>
        <source>kategori boş olamaz</source>
        <translation>kateqoriya boş ola bilməz</translation>
    </message>
    <message>
        <source>kategori</source>
        <translation>kateqoriya</translation>
    </message>
    <message>
        <source>grup boş olamaz</source>
        <translation>qrup boş ola bilməz</translation>
    </message>
    <message>
        <source>grup</source>
        <translation>qrup</translation>
    </message>
    <message>
        <source>fiyat boş olamaz</source>
        <translation>qiymət boş ola bilməz</translation>
    </message>
    <message>
        <source>fiyat geçersiz</source>
        <translation>qiymət yanlışdır</translation>
    </message>
    <message>
        <source>fiyat çok büyük (en çok %1)</source>
        <translation>qiymət çox böyükdür (ən çox %1)</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>Stok Kartları</source>
        <translation>Mal kartları</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da barkodla arayın</source>
        <translation>Ad, kod və ya barkodla axtarın</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Yeni məhsul</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Kateqoriyalar</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>İdxal et</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>İxrac et</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>&quot;%1&quot; yadda saxlanıldı.</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün.</source>
        <translation>İdxal edildi: %1 yeni, %2 yenilənmiş, %3 dəyişməmiş məhsul.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>Bu verilənlər mənbəyində kartlara yalnız baxmaq olar.</translation>
    </message>
    <message>
        <source>Tüm kategoriler</source>
        <translation>Bütün kateqoriyalar</translation>
    </message>
    <message>
        <source>Tüm gruplar</source>
        <translation>Bütün qruplar</translation>
    </message>
    <message>
        <source>%1 / %2 ürün</source>
        <translation>%1 / %2 məhsul</translation>
    </message>
    <message>
        <source>Ürün okunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Məhsulu oxumaq mümkün olmadı; başqa yerdə silinmiş ola bilər.</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv *.txt)</source>
        <translation>CSV faylları (*.csv *.txt)</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv)</source>
        <translation>CSV faylları (*.csv)</translation>
    </message>
</context>
<context>
    <name>RPBase</name>
    <message>
        <source>Veritabanına yazılamadı.</source>
        <translation>Verilənlər bazasına yazmaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Veritabanı hatası: %1</source>
        <translation>Verilənlər bazası xətası: %1</translation>
    </message>
    <message>
        <source>Satış açık değil.</source>
        <translation>Satış açıq deyil.</translation>
    </message>
    <message>
        <source>Satışın durumu değiştirilemez.</source>
        <translation>Satışın vəziyyətini dəyişmək olmaz.</translation>
    </message>
    <message>
        <source>Satışın durumu başka bir yerde değişmiş.</source>
        <translation>Satışın vəziyyəti başqa yerdə dəyişdirilib.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde kapanmış.</source>
        <translation>Satış başqa yerdə bağlanıb.</translation>
    </message>
    <message>
        <source>Bu kategoride etkin gruplar var; önce grupları kaldırın.</source>
        <translation>Bu kateqoriyada aktiv qruplar var; əvvəlcə qrupları çıxarın.</translation>
    </message>
    <message>
        <source>Kategori bulunamadı.</source>
        <translation>Kateqoriya tapılmadı.</translation>
    </message>
    <message>
        <source>grubun kategorisi seçilmedi</source>
        <translation>qrupun kateqoriyası seçilməyib</translation>
    </message>
    <message>
        <source>Bu grupta %1 etkin ürün var; grup kaldırılamaz.</source>
        <translation>Bu qrupda %1 aktiv məhsul var; qrupu çıxarmaq olmaz.</translation>
    </message>
    <message>
        <source>Grup bulunamadı.</source>
        <translation>Qrup tapılmadı.</translation>
    </message>
    <message>
        <source>grup seçilmedi</source>
        <translation>qrup seçilməyib</translation>
    </message>
    <message>
        <source>resim en çok %1 MB olabilir</source>
        <translation>şəkil ən çox %1 MB ola bilər</translation>
    </message>
    <message>
        <source>Ürün bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Məhsul tapılmadı; başqa yerdə silinmiş ola bilər.</translation>
    </message>
    <message>
        <source>Kod %1 zaten %2 ürününde.</source>
        <translation>Kod %1 artıq %2 məhsulundadır.</translation>
    </message>
    <message>
        <source>Barkod %1 zaten %2 ürününde.</source>
        <translation>Barkod %1 artıq %2 məhsulundadır.</translation>
    </message>
    <message>
        <source>Ürün satışlarda geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Məhsul satışlarda olduğu üçün silinmədi, passiv edildi.</translation>
    </message>
    <message>
        <source>Ürün silindi.</source>
        <translation>Məhsul silindi.</translation>
    </message>
    <message>
        <source>ürün %1: %2</source>
        <translation>məhsul %1: %2</translation>
    </message>
    <message>
        <source>kod %1 birden çok üründe</source>
        <translation>kod %1 bir neçə məhsuldadır</translation>
    </message>
    <message>
        <source>barkod %1 birden çok üründe</source>
        <translation>barkod %1 bir neçə məhsuldadır</translation>
    </message>
    <message>
        <source>Kod %1 zaten &quot;%2&quot; müşterisinde.</source>
        <translation>Kod %1 artıq &quot;%2&quot; müştərisindədir.</translation>
    </message>
    <message>
        <source>Müşteri bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Müştəri tapılmadı; başqa yerdə silinmiş ola bilər.</translation>
    </message>
    <message>
        <source>Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Müştəri sənədlərdə olduğu üçün silinmədi, passiv edildi.</translation>
    </message>
    <message>
        <source>Müşteri silindi.</source>
        <translation>Müştəri silindi.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Bu PIN başqa kassirdə istifadə olunur.</translation>
    </message>
    <message>
        <source>Bu günün Z raporu zaten alınmış.</source>
        <translation>Bu günün Z hesabatı artıq çıxarılıb.</translation>
    </message>
    <message numerus="yes">
        <source>Açık ya da bekleyen %n satış var: önce satışı tamamlayın ya da iptal edin.</source>
        <translation>
            <numerusform>Açıq və ya gözlədilən %n satış var: əvvəlcə satışı tamamlayın və ya ləğv edin.</numerusform>
            <numerusform>Açıq və ya gözlədilən %n satış var: əvvəlcə satışı tamamlayın və ya ləğv edin.</numerusform>
        </translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>ad boş ola bilməz</translation>
    </message>
    <message>
        <source>ad en çok %1 karakter olabilir</source>
        <translation>ad ən çox %1 simvol ola bilər</translation>
    </message>
</context>
<context>
    <name>ReceiptBuilder</name>
    <message>
        <source>Tarih: %1</source>
        <translation>Tarix: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Saat: %1</translation>
    </message>
    <message>
        <source>Fiş No: %1</source>
        <translation>Çek No: %1</translation>
    </message>
    <message>
        <source>Ref: %1</source>
        <translation>Ref: %1</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kassir: %1</translation>
    </message>
    <message>
        <source>Masa: %1</source>
        <translation>Masa: %1</translation>
    </message>
    <message>
        <source>Müşteri: %1</source>
        <translation>Müştəri: %1</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>ARA TOPLAM</source>
        <translation>ARALIQ CƏM</translation>
    </message>
    <message>
        <source>İNDİRİM</source>
        <translation>ENDİRİM</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>CƏMİ</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>ƏDV %%1</translation>
    </message>
    <message>
        <source>Matrah %1  KDV %2</source>
        <translation>Baza %1  ƏDV %2</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>QALIQ</translation>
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
        <translation>Çekin surəti</translation>
    </message>
    <message>
        <source>◀ Önceki gün</source>
        <translation>◀ Əvvəlki gün</translation>
    </message>
    <message>
        <source>Sonraki gün ▶</source>
        <translation>Növbəti gün ▶</translation>
    </message>
    <message>
        <source>Fiş no ya da tutar ara</source>
        <translation>Çek nömrəsi və ya məbləğ axtar</translation>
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
        <translation>Bağla</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kopya Yazdır</source>
        <translation>Surəti çap et</translation>
    </message>
    <message>
        <source>Bugün: %1&apos;den beri</source>
        <translation>Bu gün: %1 vaxtından bəri</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Henüz satış yok</source>
        <translation>Hələ satış yoxdur</translation>
    </message>
    <message>
        <source>Bu günde fiş yok.</source>
        <translation>Bu gündə çek yoxdur.</translation>
    </message>
    <message>
        <source>Önce bir fiş seçin.</source>
        <translation>Əvvəlcə çek seçin.</translation>
    </message>
    <message>
        <source>Kopya yazdırılıyor.</source>
        <translation>Surət çap olunur.</translation>
    </message>
    <message>
        <source>Kopya yazdırıldı.</source>
        <translation>Surət çap olundu.</translation>
    </message>
    <message>
        <source>Kopya yazdırılamadı.</source>
        <translation>Surəti çap etmək mümkün olmadı.</translation>
    </message>
</context>
<context>
    <name>ReceiptJob</name>
    <message>
        <source>Fiş yazdırılamadı</source>
        <translation>Çeki çap etmək mümkün olmadı</translation>
    </message>
</context>
<context>
    <name>ReceiptListModel</name>
    <message>
        <source>Fiş %1   %2   %3</source>
        <translation>Çek %1   %2   %3</translation>
    </message>
</context>
<context>
    <name>ReportBuilder</name>
    <message>
        <source>Z RAPORU</source>
        <translation>Z HESABATI</translation>
    </message>
    <message>
        <source>KASİYER X RAPORU</source>
        <translation>KASSİRİN X HESABATI</translation>
    </message>
    <message>
        <source>X RAPORU</source>
        <translation>X HESABATI</translation>
    </message>
    <message>
        <source>Z No: %1</source>
        <translation>Z No: %1</translation>
    </message>
    <message>
        <source>Kasa: %1</source>
        <translation>Kassa: %1</translation>
    </message>
    <message>
        <source>Tarih: %1</source>
        <translation>Tarix: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Saat: %1</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Günün əvvəli</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Günün sonu</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Kassir: %1</translation>
    </message>
    <message>
        <source>Raporu alan: %1</source>
        <translation>Hesabatı çıxaran: %1</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>İlk çek No</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Son çek No</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Çeklərin sayı</translation>
    </message>
    <message>
        <source>Satış sayısı</source>
        <translation>Satışların sayı</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Brutto satış</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>NET SATIŞ</source>
        <translation>NETTO SATIŞ</translation>
    </message>
    <message>
        <source>ÖDEMELER</source>
        <translation>ÖDƏNİŞLƏR</translation>
    </message>
    <message>
        <source>Ödeme yok</source>
        <translation>Ödəniş yoxdur</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>ƏDV</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>ƏDV %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>TOPLAM KDV</source>
        <translation>CƏMİ ƏDV</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Sətir ləğvi</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Satış ləğvi</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Çek surəti</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Kassaya mədaxil</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Kassadan məxaric</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Nağd ödəniş</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Qalıq</translation>
    </message>
    <message>
        <source>BEKLENEN NAKİT</source>
        <translation>GÖZLƏNİLƏN NAĞD</translation>
    </message>
    <message>
        <source>KASA GİRİŞ</source>
        <translation>KASSAYA MƏDAXİL</translation>
    </message>
    <message>
        <source>KASA ÇIKIŞ</source>
        <translation>KASSADAN MƏXARİC</translation>
    </message>
    <message>
        <source>No: %1</source>
        <translation>No: %1</translation>
    </message>
    <message>
        <source>TUTAR</source>
        <translation>MƏBLƏĞ</translation>
    </message>
    <message>
        <source>Açıklama: %1</source>
        <translation>Açıqlama: %1</translation>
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
        <translation>Bölmə</translation>
    </message>
    <message>
        <source>Kalem</source>
        <translation>Maddə</translation>
    </message>
    <message>
        <source>Adet</source>
        <translation>Say</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Məbləğ</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z hesabatı</translation>
    </message>
    <message>
        <source>X Raporu</source>
        <translation>X hesabatı</translation>
    </message>
    <message>
        <source>Z No</source>
        <translation>Z No</translation>
    </message>
    <message>
        <source>Kasa</source>
        <translation>Kassa</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Kassir</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Günün əvvəli</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Günün sonu</translation>
    </message>
    <message>
        <source>Rapor zamanı</source>
        <translation>Hesabatın vaxtı</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>İlk çek No</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Son çek No</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Çeklərin sayı</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Brutto satış</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>Net satış</source>
        <translation>Netto satış</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Ödənişlər</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>ƏDV %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>ƏDV</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Ləğvlər</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Sətir ləğvi</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Satış ləğvi</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Çek surəti</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Kassaya mədaxil</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Kassadan məxaric</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Nağd ödəniş</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Qalıq</translation>
    </message>
    <message>
        <source>Beklenen nakit</source>
        <translation>Gözlənilən nağd</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>En çok satan</source>
        <translation>Ən çox satılan</translation>
    </message>
    <message>
        <source>%1 yazılamadı: %2</source>
        <translation>%1 yazılmadı: %2</translation>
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
    <message>
        <source>Veritabanı Adı</source>
        <translation>Verilənlər bazasının adı</translation>
    </message>
    <message>
        <source>Örnek katalog yükle</source>
        <translation>Nümunə kataloqu yüklə</translation>
    </message>
    <message>
        <source>Örnek katalog</source>
        <translation>Nümunə kataloq</translation>
    </message>
    <message>
        <source>Önce veritabanını hazırlayın (Create Schema): örnek katalog bir veritabanına yüklenir.</source>
        <translation>Əvvəlcə verilənlər bazasını hazırlayın (Sxem yarat): nümunə kataloq verilənlər bazasına yüklənir.</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Nümunə kataloq yükləndi: %1 məhsul.</translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <source>Açık satış yok.</source>
        <translation>Açıq satış yoxdur.</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Əvvəlcə sətir seçin.</translation>
    </message>
    <message>
        <source>Seçilen satır satışta yok.</source>
        <translation>Seçilmiş sətir satışda yoxdur.</translation>
    </message>
    <message>
        <source>Satır tutarı çok büyük: en çok %1 olabilir.</source>
        <translation>Sətir məbləği çox böyükdür: ən çox %1 ola bilər.</translation>
    </message>
    <message>
        <source>Satış toplamı çok büyük: en çok %1 olabilir.</source>
        <translation>Satışın cəmi çox böyükdür: ən çox %1 ola bilər.</translation>
    </message>
    <message>
        <source>Açık satış okunamadı.</source>
        <translation>Açıq satışı oxumaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Məhsul tapılmadı: %1</translation>
    </message>
    <message>
        <source>Miktar sıfırdan büyük olmalı.</source>
        <translation>Miqdar sıfırdan böyük olmalıdır.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Miqdar ən çox %1 ola bilər.</translation>
    </message>
    <message>
        <source>Ürünün fiyatı geçersiz: %1</source>
        <translation>Məhsulun qiyməti yanlışdır: %1</translation>
    </message>
    <message>
        <source>İndirim negatif olamaz.</source>
        <translation>Endirim mənfi ola bilməz.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>Endirim 100 faizi keçə bilməz.</translation>
    </message>
    <message>
        <source>Bu işlem için yetki gerekiyor.</source>
        <translation>Bu əməliyyat üçün səlahiyyət lazımdır.</translation>
    </message>
    <message>
        <source>İndirim satır tutarını aşamaz.</source>
        <translation>Endirim sətir məbləğini keçə bilməz.</translation>
    </message>
    <message>
        <source>Satışta ürün yok.</source>
        <translation>Satışda məhsul yoxdur.</translation>
    </message>
    <message>
        <source>İndirim satış tutarını aşamaz.</source>
        <translation>Endirim satış məbləğini keçə bilməz.</translation>
    </message>
    <message>
        <source>Not en çok %1 karakter olabilir.</source>
        <translation>Qeyd ən çox %1 simvol ola bilər.</translation>
    </message>
    <message>
        <source>Önce açık satışı bekletin ya da bitirin.</source>
        <translation>Əvvəlcə açıq satışı gözlədin və ya bitirin.</translation>
    </message>
    <message>
        <source>Bekleyen satış bulunamadı.</source>
        <translation>Gözlədilən satış tapılmadı.</translation>
    </message>
    <message>
        <source>Ödeme tutarı sıfır olamaz.</source>
        <translation>Ödəniş məbləği sıfır ola bilməz.</translation>
    </message>
    <message>
        <source>Ödeme tutarı negatif olamaz.</source>
        <translation>Ödəniş məbləği mənfi ola bilməz.</translation>
    </message>
    <message>
        <source>Satışın ödemesi tamam.</source>
        <translation>Satış tam ödənilib.</translation>
    </message>
    <message>
        <source>%1 ile kalan tutardan (%2) fazla ödeme alınamaz.</source>
        <translation>%1 ilə qalan məbləğdən (%2) artıq ödəniş alına bilməz.</translation>
    </message>
    <message>
        <source>Ödeme tamamlanmadı: kalan %1.</source>
        <translation>Ödəniş tamamlanmadı: qalan %1.</translation>
    </message>
</context>
<context>
    <name>SaleDisplay</name>
    <message>
        <source>TOPLAM</source>
        <translation>CƏMİ</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>QALIQ</translation>
    </message>
</context>
<context>
    <name>SaleInput</name>
    <message>
        <source>Miktar sayı olmalı: %1</source>
        <translation>Miqdar ədəd olmalıdır: %1</translation>
    </message>
    <message>
        <source>Miktar negatif olamaz.</source>
        <translation>Miqdar mənfi ola bilməz.</translation>
    </message>
    <message>
        <source>Miktar en çok üç ondalık basamak alır.</source>
        <translation>Miqdarda vergüldən sonra ən çox üç rəqəm ola bilər.</translation>
    </message>
    <message>
        <source>Miktar sıfır olamaz.</source>
        <translation>Miqdar sıfır ola bilməz.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Miqdar ən çox %1 ola bilər.</translation>
    </message>
    <message>
        <source>Tutar sayı olmalı: %1</source>
        <translation>Məbləğ ədəd olmalıdır: %1</translation>
    </message>
    <message>
        <source>Tutar negatif olamaz.</source>
        <translation>Məbləğ mənfi ola bilməz.</translation>
    </message>
    <message>
        <source>Tutar en çok iki ondalık basamak alır.</source>
        <translation>Məbləğdə vergüldən sonra ən çox iki rəqəm ola bilər.</translation>
    </message>
    <message>
        <source>Tutar en çok %1 olabilir.</source>
        <translation>Məbləğ ən çox %1 ola bilər.</translation>
    </message>
    <message>
        <source>Yüzde sayı olmalı: %1</source>
        <translation>Faiz ədəd olmalıdır: %1</translation>
    </message>
    <message>
        <source>Yüzde negatif olamaz.</source>
        <translation>Faiz mənfi ola bilməz.</translation>
    </message>
    <message>
        <source>Yüzde en çok iki ondalık basamak alır.</source>
        <translation>Faizdə vergüldən sonra ən çox iki rəqəm ola bilər.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>Endirim 100 faizi keçə bilməz.</translation>
    </message>
    <message>
        <source>Barkod boş.</source>
        <translation>Barkod boşdur.</translation>
    </message>
    <message>
        <source>Barkod geçersiz karakter içeriyor.</source>
        <translation>Barkodda yanlış simvol var.</translation>
    </message>
    <message>
        <source>Barkod çok uzun.</source>
        <translation>Barkod çox uzundur.</translation>
    </message>
</context>
<context>
    <name>SaleScreen</name>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Məhsul tapılmadı: %1</translation>
    </message>
    <message>
        <source>Tartıdan ağırlık okunamadı: elle girin.</source>
        <translation>Tərəzidən çəki oxunmadı: əl ilə daxil edin.</translation>
    </message>
    <message>
        <source>%1: ağırlık (%2)</source>
        <translation>%1: çəki (%2)</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kq</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Əvvəlcə sətir seçin.</translation>
    </message>
    <message>
        <source>Miktar</source>
        <translation>Miqdar</translation>
    </message>
    <message>
        <source>Satış indirimi</source>
        <translation>Satış endirimi</translation>
    </message>
    <message>
        <source>Satır indirimi</source>
        <translation>Sətir endirimi</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Satış iptal edilsin mi?</source>
        <translation>Satış ləğv edilsin?</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Gözlədilən satış yoxdur.</translation>
    </message>
    <message>
        <source>Kart ile ödeme türü tanımlı değil.</source>
        <translation>Kartla ödəniş növü təyin edilməyib.</translation>
    </message>
    <message>
        <source>Fiş</source>
        <translation>Çek</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Yenidən cəhd et</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Bağla</translation>
    </message>
</context>
<context>
    <name>SaleStaff</name>
    <message>
        <source>Satır iptali: %1</source>
        <translation>Sətrin ləğvi: %1</translation>
    </message>
    <message>
        <source>Satış iptali: ref %1</source>
        <translation>Satışın ləğvi: ref %1</translation>
    </message>
    <message>
        <source>Satır indirimi: %1</source>
        <translation>Sətir endirimi: %1</translation>
    </message>
    <message>
        <source>Satış indirimi: %1</source>
        <translation>Satış endirimi: %1</translation>
    </message>
</context>
<context>
    <name>SaleToolBar</name>
    <message>
        <source>Miktar</source>
        <translation>Miqdar</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Endirim</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Qeyd</translation>
    </message>
    <message>
        <source>Satış İndirimi</source>
        <translation>Satış endirimi</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Ləğv et</translation>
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
        <translation>Saatlar üzrə satış</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Satış</translation>
    </message>
    <message>
        <source>En çok satan 10 ürün</source>
        <translation>Ən çox satılan 10 məhsul</translation>
    </message>
</context>
<context>
    <name>SampleCatalogue</name>
    <message>
        <source>Katalog okunamadı.</source>
        <translation>Kataloqu oxumaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Katalog boş değil: örnek katalog yalnızca boş bir kataloğa yüklenir.</source>
        <translation>Kataloq boş deyil: nümunə kataloq yalnız boş kataloqa yüklənir.</translation>
    </message>
    <message>
        <source>Kategori yazılamadı: %1</source>
        <translation>Kateqoriyanı yazmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Grup yazılamadı: %1</source>
        <translation>Qrupu yazmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Resim yazılamadı: %1</source>
        <translation>Şəkli yazmaq mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Ürün yazılamadı: %1</source>
        <translation>Məhsulu yazmaq mümkün olmadı: %1</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Veritabanı açılamadı.</source>
        <translation>Verilənlər bazasını açmaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Veritabanı kilitlenemedi: %1</source>
        <translation>Verilənlər bazasını kilidləmək mümkün olmadı: %1</translation>
    </message>
    <message>
        <source>Veritabanının şema sürümü okunamadı.</source>
        <translation>Verilənlər bazasının sxem versiyasını oxumaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Veritabanı bu programdan yeni (şema sürümü %1, program en çok %2 sürümünü tanıyor). Veritabanına dokunulmadı; lütfen programı güncelleyin.</source>
        <translation>Verilənlər bazası bu proqramdan yenidir (sxem versiyası %1, proqram ən çox %2 versiyasını tanıyır). Verilənlər bazasına toxunulmadı; zəhmət olmasa, proqramı yeniləyin.</translation>
    </message>
    <message>
        <source>Veritabanı %1 sürümüne yükseltilemedi.</source>
        <translation>Verilənlər bazasını %1 versiyasına yüksəltmək mümkün olmadı.</translation>
    </message>
    <message>
        <source>Program sürümü veritabanına yazılamadı.</source>
        <translation>Proqram versiyasını verilənlər bazasına yazmaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Şema sürümü veritabanına yazılamadı.</source>
        <translation>Sxem versiyasını verilənlər bazasına yazmaq mümkün olmadı.</translation>
    </message>
    <message>
        <source>Veritabanı değişiklikleri kaydedilemedi (%1).</source>
        <translation>Verilənlər bazasındakı dəyişiklikləri yadda saxlamaq mümkün olmadı (%1).</translation>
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
    <name>SetupPages</name>
    <message>
        <source>Kaydedilmedi:</source>
        <translation>Yadda saxlanılmadı:</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Veritabanı türü (%1) bu kasa türüne uymuyor (%2 gerekli).</source>
        <translation>Verilənlər bazasının növü (%1) bu kassa növünə uyğun deyil (%2 lazımdır).</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (%1, &quot;%2&quot;).</source>
        <translation>Verilənlər bazasını açmaq mümkün olmadı (%1, &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kayıtlı depo türü (%1) kurulamadı.</source>
        <translation>Saxlanılmış növdə (%1) verilənlər anbarı qurulmadı.</translation>
    </message>
    <message>
        <source>Bu kasanın kendi veritabanı yok (repositoryType %1).</source>
        <translation>Bu kassanın öz verilənlər bazası yoxdur (repositoryType %1).</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Nümunə kataloq yükləndi: %1 məhsul.</translation>
    </message>
</context>
<context>
    <name>TaxNumber</name>
    <message>
        <source>vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor</source>
        <translation>vergi eyniləşdirmə nömrəsi (VKN) yanlışdır: yoxlama rəqəmi uyğun gəlmir</translation>
    </message>
    <message>
        <source>T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor</source>
        <translation>T.C. şəxsiyyət nömrəsi (TCKN) yanlışdır: yoxlama rəqəmləri uyğun gəlmir</translation>
    </message>
    <message>
        <source>vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı</source>
        <translation>vergi nömrəsi 10 rəqəmli VKN və ya 11 rəqəmli TCKN olmalıdır</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>çekmece</source>
        <translation>pul qutusu</translation>
    </message>
    <message>
        <source>müşteri ekranı</source>
        <translation>müştəri displeyi</translation>
    </message>
    <message>
        <source>terazi</source>
        <translation>tərəzi</translation>
    </message>
    <message>
        <source>barkod okuyucu</source>
        <translation>barkod oxuyucu</translation>
    </message>
    <message>
        <source>arayan numara göstergesi</source>
        <translation>zəng edənin nömrəsini göstərən cihaz</translation>
    </message>
    <message>
        <source>fiş yazıcısı</source>
        <translation>çek printeri</translation>
    </message>
    <message>
        <source>adisyon yazıcısı</source>
        <translation>hesab printeri</translation>
    </message>
    <message>
        <source>klavye</source>
        <translation>klaviatura</translation>
    </message>
    <message>
        <source>--test-device şunlardan birini bekler: %1</source>
        <translation>--test-device bunlardan birini gözləyir: %1</translation>
    </message>
    <message>
        <source>Yapılandırılmış %1 yok: &quot;%2&quot; değeri &quot;%3&quot;</source>
        <translation>Tənzimlənmiş %1 yoxdur: &quot;%2&quot; dəyəri &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırılamadı</source>
        <translation>Test səhifəsi %1 üzərində çap edilmədi</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırıldı</source>
        <translation>Test səhifəsi %1 üzərində çap edildi</translation>
    </message>
    <message>
        <source>Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok</source>
        <translation>Bu klaviatura düymələri kompüter klaviaturası kimi göndərir; yoxlanılacaq portu yoxdur</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan bir adres olmalı, &quot;%1&quot; değil.</source>
        <translation>Yeniləmə ünvanı https:// ilə (bu kompüter üçün http:// ilə də) başlamalıdır, &quot;%1&quot; yox.</translation>
    </message>
    <message>
        <source>Sertifika dosyası bulunamadı: &quot;%1&quot;.</source>
        <translation>Sertifikat faylı tapılmadı: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sertifika dosyasında PEM biçiminde sertifika yok: &quot;%1&quot;.</source>
        <translation>Sertifikat faylında PEM formatında sertifikat yoxdur: &quot;%1&quot;.</translation>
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
    <message>
        <source>Güncelleme adresi (updateBaseUrl) girilmemiş</source>
        <translation>Yeniləmə ünvanı (updateBaseUrl) daxil edilməyib</translation>
    </message>
    <message>
        <source>Güncelleme adresi (updateBaseUrl) kabul edilmedi: yalnız https (bu makine için http) olabilir</source>
        <translation>Yeniləmə ünvanı (updateBaseUrl) qəbul edilmədi: yalnız https (bu kompüter üçün http) ola bilər</translation>
    </message>
    <message>
        <source>Güncelleme Sunucusuna Erişilemedi/Cevap Yok</source>
        <translation>Yeniləmə serverinə qoşulmaq olmadı/Cavab yoxdur</translation>
    </message>
    <message>
        <source>update.json dosyası geçersiz yada boş</source>
        <translation>update.json faylı yanlışdır və ya boşdur</translation>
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
    <message>
        <source>Katalog boş. Ürünleri Stok Kartları&apos;ndan girin ya da Ayarlar &gt; Veritabanı sayfasında &quot;Örnek katalog yükle&quot; ile örnek kafe kataloğunu yükleyin.</source>
        <translation>Kataloq boşdur. Məhsulları &quot;Mal kartları&quot; bölməsində daxil edin və ya Tənzimləmələr &gt; Verilənlər bazası səhifəsində &quot;Nümunə kataloqu yüklə&quot; ilə nümunə kafe kataloqunu yükləyin.</translation>
    </message>
    <message>
        <source>%1 ilk ürünle satışa eklenecek.</source>
        <translation>%1 ilk məhsulla birlikdə satışa əlavə olunacaq.</translation>
    </message>
    <message>
        <source>Kapat: programı kapatmak</source>
        <translation>Bağla: proqramı bağlamaq</translation>
    </message>
    <message>
        <source>Program kapatılsın mı?</source>
        <translation>Proqram bağlansın?</translation>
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
<context>
    <name>ZReportPage</name>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z hesabatı</translation>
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
        <translation>Bağla</translation>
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
        <translation>Çap et</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Z Raporu Al</source>
        <translation>Z hesabatını çıxar</translation>
    </message>
    <message>
        <source>Açık gün (ön izleme)</source>
        <translation>Açıq gün (ilkin baxış)</translation>
    </message>
    <message>
        <source>Z %1  –  %2</source>
        <translation>Z %1  –  %2</translation>
    </message>
    <message>
        <source>İş günü kapatılacak ve Z raporu alınacak. Devam edilsin mi?</source>
        <translation>İş günü bağlanacaq və Z hesabatı çıxarılacaq. Davam edilsin?</translation>
    </message>
    <message>
        <source>Z %1 alındı; yeni iş günü başladı.</source>
        <translation>Z %1 çıxarıldı; yeni iş günü başladı.</translation>
    </message>
    <message>
        <source>%1 klasörüne yazılamıyor: %2</source>
        <translation>%1 qovluğuna yazmaq olmur: %2</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Yadda saxlanıldı: %1</translation>
    </message>
</context>
</TS>
