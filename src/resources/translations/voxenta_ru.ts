<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BarcodePerkon</name>
    <message>
        <source>Port write error</source>
        <translation>Ошибка записи в порт</translation>
    </message>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Передача данных успешно завершена. Порт : %1</translation>
    </message>
</context>
<context>
    <name>BaseCallerID</name>
    <message>
        <source>Unknown Error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>BaseDevice</name>
    <message>
        <source>Port geçişi yapılamadı </source>
        <translation>Не удалось переключиться на порт </translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Не удаётся открыть %1</translation>
    </message>
</context>
<context>
    <name>BaseScale</name>
    <message>
        <source>Port write error</source>
        <translation>Ошибка записи в порт</translation>
    </message>
    <message>
        <source>Zaman Aşımı</source>
        <translation>Превышено время ожидания</translation>
    </message>
    <message>
        <source>Değer Okunamadı</source>
        <translation>Не удалось прочитать значение</translation>
    </message>
    <message>
        <source>Ölçülen değerler: Net=%1 , Dara=%2</source>
        <translation>Измеренные значения: Нетто=%1 , Тара=%2</translation>
    </message>
</context>
<context>
    <name>BaseVfd</name>
    <message>
        <source>Veri aktarımı başarıyla tamamlandı. Port : %1</source>
        <translation>Передача данных успешно завершена. Порт : %1</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Ошибка записи в порт</translation>
    </message>
</context>
<context>
    <name>BluetoothPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>Не удаётся открыть %1, код ошибки %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
</context>
<context>
    <name>CallerIdBanner</name>
    <message>
        <source>Satışa ekle</source>
        <translation>Добавить в продажу</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni müşteri</source>
        <translation>Новый покупатель</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Numara gizli</source>
        <translation>Номер скрыт</translation>
    </message>
    <message>
        <source>Arayan: %1  %2</source>
        <translation>Звонит: %1  %2</translation>
    </message>
    <message>
        <source>Arayan: %1 (kayıtlı değil)</source>
        <translation>Звонит: %1 (нет в базе)</translation>
    </message>
</context>
<context>
    <name>CardListDelegate</name>
    <message>
        <source>Pasif</source>
        <translation>Неактивен</translation>
    </message>
</context>
<context>
    <name>CashDrawerIbmSurePos500</name>
    <message>
        <source>Cant open port</source>
        <translation>Не удаётся открыть порт</translation>
    </message>
    <message>
        <source>Port write error</source>
        <translation>Ошибка записи в порт</translation>
    </message>
</context>
<context>
    <name>CashDrawerPrinter</name>
    <message>
        <source>Cant open cash drawer</source>
        <translation>Не удаётся открыть денежный ящик</translation>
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
        <translation>Внесение</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>Açıklama</source>
        <translation>Комментарий</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Изъятие</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Кассир: %1</translation>
    </message>
    <message>
        <source>Kasada beklenen nakit: %1</source>
        <translation>Ожидаемые наличные в кассе: %1</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Сумма изъятия больше ожидаемых наличных в кассе (%1): нужно подтверждение менеджера.</translation>
    </message>
    <message>
        <source>Kasa Çıkış: %1</source>
        <translation>Изъятие: %1</translation>
    </message>
    <message>
        <source>Kasa çıkışı için yönetici onayı gerekiyor.</source>
        <translation>Для изъятия нужно подтверждение менеджера.</translation>
    </message>
    <message>
        <source>Yine de çekilsin mi?</source>
        <translation>Всё равно изъять?</translation>
    </message>
</context>
<context>
    <name>CashMovements</name>
    <message>
        <source>Tutarı yazın.</source>
        <translation>Введите сумму.</translation>
    </message>
    <message>
        <source>Tutar sıfır olamaz.</source>
        <translation>Сумма не может быть нулевой.</translation>
    </message>
    <message>
        <source>Açıklama en çok %1 karakter olabilir.</source>
        <translation>Комментарий: не более %1 симв.</translation>
    </message>
    <message>
        <source>Tutar sıfırdan büyük olmalı.</source>
        <translation>Сумма должна быть больше нуля.</translation>
    </message>
    <message>
        <source>Çekilecek tutar kasada beklenen nakitten (%1) fazla: yönetici onayı gerekiyor.</source>
        <translation>Сумма изъятия больше ожидаемых наличных в кассе (%1): нужно подтверждение менеджера.</translation>
    </message>
</context>
<context>
    <name>CashierListModel</name>
    <message>
        <source>Yönetici</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Кассир</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Pasif</source>
        <translation>Неактивен</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Görev</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Состояние</translation>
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
        <translation>Кассиры</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
    </message>
    <message>
        <source>Görev</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Активен</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Yeni Kasiyer</source>
        <translation>Новый кассир</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Кассир</translation>
    </message>
    <message>
        <source>Yönetici</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>4-6 rakam</source>
        <translation>4-6 цифр</translation>
    </message>
    <message>
        <source>Boş bırakılırsa değişmez</source>
        <translation>Если пусто, не меняется</translation>
    </message>
    <message>
        <source>%1 kaydedildi.</source>
        <translation>Сохранено: %1.</translation>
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
        <translation>Кассир</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Kasiyer X Raporu</source>
        <translation>X-отчёт кассира</translation>
    </message>
    <message>
        <source>Kasa X Raporu</source>
        <translation>X-отчёт кассы</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Кассиры</translation>
    </message>
    <message>
        <source>Çıkış Yap</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>%1 (Yönetici)</source>
        <translation>%1 (менеджер)</translation>
    </message>
    <message>
        <source>%1 (Kasiyer)</source>
        <translation>%1 (кассир)</translation>
    </message>
    <message>
        <source>Giriş yapan kasiyer yok</source>
        <translation>Кассир не вошёл</translation>
    </message>
    <message>
        <source>Kasiyer listesi</source>
        <translation>Список кассиров</translation>
    </message>
</context>
<context>
    <name>CashierStore</name>
    <message>
        <source>Kasiyerin adını yazın.</source>
        <translation>Введите имя кассира.</translation>
    </message>
    <message numerus="yes">
        <source>Ad en çok %n karakter olabilir.</source>
        <translation>
            <numerusform>Имя может содержать не более %n символа.</numerusform>
            <numerusform>Имя может содержать не более %n символов.</numerusform>
            <numerusform>Имя может содержать не более %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN 4 ile 6 rakamdan oluşmalı.</source>
        <translation>PIN-код должен состоять из 4-6 цифр.</translation>
    </message>
    <message>
        <source>Bu kasiyer artık kayıtlı değil.</source>
        <translation>Этот кассир больше не зарегистрирован.</translation>
    </message>
    <message>
        <source>İlk kasiyer bir yönetici olmalı.</source>
        <translation>Первый кассир должен быть менеджером.</translation>
    </message>
    <message>
        <source>En az bir etkin yönetici kalmalı.</source>
        <translation>Должен остаться хотя бы один активный менеджер.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Этот PIN-код уже есть у другого кассира.</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунду.</numerusform>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунды.</numerusform>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунд.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kez yanlış PIN girildi: PIN girişi %1 saniye kilitlendi.</source>
        <translation>
            <numerusform>%n раз введён неверный PIN-код: ввод PIN-кода заблокирован на %1 с.</numerusform>
            <numerusform>%n раза введён неверный PIN-код: ввод PIN-кода заблокирован на %1 с.</numerusform>
            <numerusform>%n раз введён неверный PIN-код: ввод PIN-кода заблокирован на %1 с.</numerusform>
        </translation>
    </message>
    <message>
        <source>PIN yanlış.</source>
        <translation>Неверный PIN-код.</translation>
    </message>
    <message>
        <source>Bu işlem için bir yöneticinin PIN&apos;i gerekiyor.</source>
        <translation>Для этой операции нужен PIN-код менеджера.</translation>
    </message>
</context>
<context>
    <name>CatalogueEditor</name>
    <message>
        <source>Kategoriler ve Gruplar</source>
        <translation>Категории и группы</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Yukarı</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Aşağı</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Gruplar</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Yeni ad</source>
        <translation>Новое название</translation>
    </message>
    <message>
        <source>Kategori Ekle</source>
        <translation>Добавить категорию</translation>
    </message>
    <message>
        <source>Grup Ekle</source>
        <translation>Добавить группу</translation>
    </message>
    <message>
        <source>Kategoriyi Adlandır</source>
        <translation>Переименовать категорию</translation>
    </message>
    <message>
        <source>Grubu Adlandır</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Kategoriyi Kaldır</source>
        <translation>Убрать категорию</translation>
    </message>
    <message>
        <source>Grubu Kaldır</source>
        <translation>Убрать группу</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Geri</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>%1 (kaldırıldı)</source>
        <translation>%1 (убрана)</translation>
    </message>
    <message>
        <source>Kategoriyi Geri Al</source>
        <translation>Вернуть категорию</translation>
    </message>
    <message>
        <source>Grubu Geri Al</source>
        <translation>Вернуть группу</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Unable to start transaction</source>
        <translation>Не удалось начать транзакцию</translation>
    </message>
    <message>
        <source>An error occurred while starting the transaction: </source>
        <translation>Ошибка при запуске транзакции: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA exec error</source>
        <translation>Не удалось включить режим Write Ahead Log. Ошибка выполнения PRAGMA</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA fetch error</source>
        <translation>Не удалось включить режим Write Ahead Log. Ошибка получения результата PRAGMA</translation>
    </message>
    <message>
        <source>Unable to activate Write Ahead Log mode. PRAGMA read error</source>
        <translation>Не удалось включить режим Write Ahead Log. Ошибка чтения PRAGMA</translation>
    </message>
    <message>
        <source>Unable to open database</source>
        <translation>Не удалось открыть базу данных</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection: </source>
        <translation>Ошибка при открытии подключения: </translation>
    </message>
    <message>
        <source>Connecting to database</source>
        <translation>Подключение к базе данных</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to database.
%1
Try again?</source>
        <translation>Не удалось подключиться к базе данных.
%1
Повторить попытку?</translation>
    </message>
    <message>
        <source>Veritabanı &quot;%1&quot; oluşturulamadı: %2</source>
        <translation>Не удалось создать базу данных &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>ContentPages</name>
    <message>
        <source>Veritabanı</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Отложенные продажи</translation>
    </message>
    <message>
        <source>Entegrasyon</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Карточки товаров</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Карточки контрагентов</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Контрагенты</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Внесение</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Изъятие</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Копия чека</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Кассир</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>Kasiyerler</source>
        <translation>Кассиры</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Файл слишком большой (не более %1 МБ).</translation>
    </message>
    <message>
        <source>Dosya boş.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>Dosya bir metin (CSV) dosyası değil.</source>
        <translation>Файл не является текстовым (CSV).</translation>
    </message>
    <message>
        <source>Dosya UTF-8 olarak işaretli ama geçersiz UTF-8 baytları içeriyor.</source>
        <translation>Файл помечен как UTF-8, но содержит недопустимые байты UTF-8.</translation>
    </message>
    <message>
        <source>Satır %1: tırnak işareti kapanmamış.</source>
        <translation>Строка %1: не закрыта кавычка.</translation>
    </message>
</context>
<context>
    <name>CustomerForm</name>
    <message>
        <source>Cari Kart</source>
        <translation>Карточка контрагента</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Boş bırakılırsa verilir</source>
        <translation>Если пусто, присваивается автоматически</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Müşterinin adı ya da unvanı</source>
        <translation>Имя или название покупателя</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>(5xx) xxx xx xx</source>
        <translation>(5xx) xxx xx xx</translation>
    </message>
    <message>
        <source>E-posta</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Vergi dairesi</source>
        <translation>Налоговая инспекция</translation>
    </message>
    <message>
        <source>VKN / TCKN</source>
        <translation>VKN / TCKN</translation>
    </message>
    <message>
        <source>10 haneli VKN ya da 11 haneli TCKN</source>
        <translation>VKN из 10 цифр или TCKN из 11 цифр</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Notlar</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Новый покупатель</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Belgelerde geçen bir müşteri silinmez, pasif yapılır.</source>
        <translation>Удалить &quot;%1&quot;? Покупатель из документов не удаляется, а становится неактивным.</translation>
    </message>
</context>
<context>
    <name>CustomerPicker</name>
    <message>
        <source>Müşteri Seçin</source>
        <translation>Выберите покупателя</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Поиск по имени, коду или телефону</translation>
    </message>
    <message>
        <source>Perakende</source>
        <translation>Розница</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Новый покупатель</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CustomerRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1: не более %2 симв.</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>код</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>имя не может быть пустым</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>telefon numarası alan koduyla birlikte 10 haneli olmalı</source>
        <translation>номер телефона вместе с кодом должен состоять из 10 цифр</translation>
    </message>
    <message>
        <source>e-posta</source>
        <translation>эл. почта</translation>
    </message>
    <message>
        <source>e-posta adresi geçersiz</source>
        <translation>недопустимый адрес эл. почты</translation>
    </message>
    <message>
        <source>vergi dairesi</source>
        <translation>налоговая инспекция</translation>
    </message>
    <message>
        <source>adres</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>notlar</source>
        <translation>примечания</translation>
    </message>
</context>
<context>
    <name>CustomersPage</name>
    <message>
        <source>Cari Kartları</source>
        <translation>Карточки контрагентов</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da telefonla arayın</source>
        <translation>Поиск по имени, коду или телефону</translation>
    </message>
    <message>
        <source>Yeni Müşteri</source>
        <translation>Новый покупатель</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>Сохранено: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>В этом источнике данных карточки только для просмотра.</translation>
    </message>
    <message>
        <source>%1 / %2 müşteri</source>
        <translation>Покупателей: %1 / %2</translation>
    </message>
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>По умолчанию / Задан</translation>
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
        <translation>Hengyu S60D (с дисплеем)</translation>
    </message>
    <message>
        <source>Escort (göstergeli)</source>
        <translation>Escort (с дисплеем)</translation>
    </message>
    <message>
        <source>Toshiba 67 tuşlu</source>
        <translation>Toshiba, 67 клавиш</translation>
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
        <translation>iPOS (с клавиатурой, два дисплея)</translation>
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
        <translation>Обычный голосовой модем</translation>
    </message>
    <message>
        <source>Hugin</source>
        <translation>Hugin</translation>
    </message>
    <message>
        <source>FMU (yalnızca kayıt)</source>
        <translation>FMU (только запись в журнал)</translation>
    </message>
    <message>
        <source>Yazıcıya bağlı çekmece</source>
        <translation>Денежный ящик через принтер</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 (göstergenin portunda)</source>
        <translation>IBM SurePOS 500 (на порту дисплея)</translation>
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
        <translation>Обычный термопринтер</translation>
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
        <translation>Дисплей клавиатуры Hengyu</translation>
    </message>
    <message>
        <source>Escort klavyenin göstergesi</source>
        <translation>Дисплей клавиатуры Escort</translation>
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
        <translation>Модель</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Genişlik</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Göstergeli klavyeler müşteri göstergesinin portunu kullanır (boşsa SttyS3|9600); diğerleri bilgisayar klavyesi gibi bağlanır.</source>
        <translation>Клавиатуры с дисплеем используют порт дисплея покупателя (если он пуст — SttyS3|9600); остальные подключаются как обычная клавиатура.</translation>
    </message>
    <message>
        <source>IBM SurePOS 500 çekmecesi müşteri göstergesinin portundan, yazıcıya bağlı çekmece fiş yazıcısından açılır.</source>
        <translation>Денежный ящик IBM SurePOS 500 открывается через порт дисплея покупателя, а ящик, подключённый к принтеру, — через принтер чеков.</translation>
    </message>
    <message>
        <source>Port boş bırakılırsa fiş yazıcısının portu kullanılır.</source>
        <translation>Если порт не указан, используется порт принтера чеков.</translation>
    </message>
    <message>
        <source>Göstergeli POS klavyeleri de bu portu kullanır.</source>
        <translation>Этот порт используют и POS-клавиатуры с дисплеем.</translation>
    </message>
    <message>
        <source>Yok (bilgisayar klavyesi)</source>
        <translation>Нет (обычная клавиатура)</translation>
    </message>
    <message>
        <source>Yok</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Tanınmayan model: %1</source>
        <translation>Неизвестная модель: %1</translation>
    </message>
    <message>
        <source>Model seçilmedi</source>
        <translation>Модель не выбрана</translation>
    </message>
    <message>
        <source>%1 sütun</source>
        <translation>Столбцов: %1</translation>
    </message>
    <message>
        <source>%1 sütun (küçük yazıda %2)</source>
        <translation>Столбцов: %1 (мелким шрифтом %2)</translation>
    </message>
    <message>
        <source>Test ediliyor...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Başarılı</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Başarısız</source>
        <translation>Неудачно</translation>
    </message>
</context>
<context>
    <name>DeviceSettings</name>
    <message>
        <source>karşılama satırı %1</source>
        <translation>строка приветствия %1</translation>
    </message>
    <message>
        <source>kapanış satırı %1</source>
        <translation>строка прощания %1</translation>
    </message>
    <message>
        <source>kasa kapalı satırı %1</source>
        <translation>строка &quot;касса закрыта&quot; %1</translation>
    </message>
    <message>
        <source>Fiş yazıcısı</source>
        <translation>Принтер чеков</translation>
    </message>
    <message>
        <source>Fatura yazıcısı</source>
        <translation>Принтер счетов</translation>
    </message>
    <message>
        <source>Müşteri göstergesi</source>
        <translation>Дисплей покупателя</translation>
    </message>
    <message>
        <source>Para çekmecesi</source>
        <translation>Денежный ящик</translation>
    </message>
    <message>
        <source>Terazi</source>
        <translation>Весы</translation>
    </message>
    <message>
        <source>Barkod okuyucu</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Arayan numara (Caller ID)</source>
        <translation>Определитель номера (Caller ID)</translation>
    </message>
    <message>
        <source>POS klavyesi</source>
        <translation>POS-клавиатура</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: port seçilmedi.</source>
        <translation>%1: порт не выбран.</translation>
    </message>
    <message>
        <source>%1: bu gösterge POS klavyesinin üzerindedir; POS klavyesi olarak da %2 seçin.</source>
        <translation>%1: этот дисплей встроен в POS-клавиатуру; выберите %2 и в качестве POS-клавиатуры.</translation>
    </message>
    <message>
        <source>%1: bu çekmece müşteri göstergesinin portundan açılır; göstergenin portunu girin.</source>
        <translation>%1: этот ящик открывается через порт дисплея покупателя; укажите порт дисплея.</translation>
    </message>
    <message>
        <source>%1: %2 %3 karakter; gösterge %4 karakter gösterir ve satırı &quot;%5&quot; olarak keser. Satırı kısaltın.</source>
        <translation>%1: %2 — %3 симв.; дисплей показывает %4 симв. и обрезает строку до &quot;%5&quot;. Сократите строку.</translation>
    </message>
    <message>
        <source>%1: müşteri kartı ön eki 0 ile %2 arasında bir karakter kodu olmalı.</source>
        <translation>%1: префикс карты клиента должен быть кодом символа от 0 до %2.</translation>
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
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>Fiş başlığı ve alt satırları</source>
        <translation>Заголовок и нижние строки чека</translation>
    </message>
    <message>
        <source>Başlık 1</source>
        <translation>Заголовок 1</translation>
    </message>
    <message>
        <source>Başlık 2</source>
        <translation>Заголовок 2</translation>
    </message>
    <message>
        <source>Başlık 3</source>
        <translation>Заголовок 3</translation>
    </message>
    <message>
        <source>Başlık 4</source>
        <translation>Заголовок 4</translation>
    </message>
    <message>
        <source>Alt satır 1</source>
        <translation>Нижняя строка 1</translation>
    </message>
    <message>
        <source>Alt satır 2</source>
        <translation>Нижняя строка 2</translation>
    </message>
    <message>
        <source>Gösterge satırları</source>
        <translation>Строки дисплея</translation>
    </message>
    <message>
        <source>Donanım akış denetimi (RTS/CTS)</source>
        <translation>Аппаратное управление потоком (RTS/CTS)</translation>
    </message>
    <message>
        <source>Karşılama 1</source>
        <translation>Приветствие 1</translation>
    </message>
    <message>
        <source>Karşılama 2</source>
        <translation>Приветствие 2</translation>
    </message>
    <message>
        <source>Kapanış 1</source>
        <translation>Прощание 1</translation>
    </message>
    <message>
        <source>Kapanış 2</source>
        <translation>Прощание 2</translation>
    </message>
    <message>
        <source>Kasa kapalı 1</source>
        <translation>Касса закрыта 1</translation>
    </message>
    <message>
        <source>Kasa kapalı 2</source>
        <translation>Касса закрыта 2</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Klavye</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Müşteri kartı ön eki (karakter kodu)</source>
        <translation>Префикс карты клиента (код символа)</translation>
    </message>
    <message>
        <source>Programlanabilir tuşların adları</source>
        <translation>Названия программируемых клавиш</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Bir aygıt testi sürüyor; bittikten sonra kaydedin.</source>
        <translation>Идёт проверка устройства; сохраните после её завершения.</translation>
    </message>
    <message>
        <source>Kaydedildi; aygıtlar yeni ayarlarla kuruldu.</source>
        <translation>Сохранено; устройства перенастроены.</translation>
    </message>
    <message>
        <source>%1 açılamadı (port %2); satış ekranı onsuz çalışır.</source>
        <translation>Не удалось открыть: %1 (порт %2); экран продаж работает без него.</translation>
    </message>
    <message>
        <source>Gösterge satır başına %1 karakter gösterir.</source>
        <translation>Дисплей показывает %1 симв. в строке.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; göstergede &quot;%2&quot; olarak kesilir.</source>
        <translation>&quot;%1&quot; на дисплее обрезается до &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ön ek yok</source>
        <translation>без префикса</translation>
    </message>
    <message>
        <source>görünmeyen karakter</source>
        <translation>невидимый символ</translation>
    </message>
</context>
<context>
    <name>DlgQuestion</name>
    <message>
        <source>Onay</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Değer Giriniz :</source>
        <translation>Введите значение :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>[İptal] tuşu Vazgeç, [Enter] tuşu Tamam</source>
        <translation>Клавиша [Отмена] отменяет, [Enter] подтверждает</translation>
    </message>
</context>
<context>
    <name>DrawerJob</name>
    <message>
        <source>Çekmece açılamadı</source>
        <translation>Не удалось открыть денежный ящик</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>Değer Giriniz</source>
        <translation>Введите значение</translation>
    </message>
    <message>
        <source>Yüzde (%)</source>
        <translation>Процент (%)</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>Format</name>
    <message>
        <source>Just</source>
        <translation>Только что</translation>
    </message>
</context>
<context>
    <name>FrmPrintDocument</name>
    <message>
        <source>Yazdır</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Çıktı hazırlanıyor...</source>
        <translation>Подготовка печати...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Lütfen yazıcıya kağıt yerleştirin !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; color:#ff4200;&quot;&gt;! Пожалуйста, вставьте бумагу в принтер !&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Connecting to printer (%1)</source>
        <translation>Подключение к принтеру (%1)</translation>
    </message>
    <message>
        <source>Bağlantı Kurulamadı</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Preparing Lines...</source>
        <translation>Подготовка строк...</translation>
    </message>
    <message>
        <source>Bitti!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Yazdırma başarısız oldu!</source>
        <translation>Печать не удалась!</translation>
    </message>
    <message>
        <source>%1. sayfa yazdırılıyor. (Toplam:%2)</source>
        <translation>Печать страницы %1. (Всего:%2)</translation>
    </message>
    <message>
        <source>%1. sayfa gönderildi. Yazılması bekleniyor!</source>
        <translation>Страница %1 отправлена. Ожидается печать!</translation>
    </message>
</context>
<context>
    <name>ImportView</name>
    <message>
        <source>Ürünleri İçe Aktar</source>
        <translation>Импорт товаров</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Önizleme</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Hatalar</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Hatalı satırları atla</source>
        <translation>Пропустить строки с ошибками</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Satır</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>%1 (%2, ayırıcı &quot;%3&quot;)</source>
        <translation>%1 (%2, разделитель &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı.</source>
        <translation>Строк: %1; верных: %2, с ошибками: %3.</translation>
    </message>
    <message>
        <source>evet</source>
        <translation>да</translation>
    </message>
    <message>
        <source>hayır</source>
        <translation>нет</translation>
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
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>REST sunucusu (ana terminal)</source>
        <translation>REST-сервер (главный терминал)</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Durum</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Etkin oturumlar</source>
        <translation>Активные сеансы</translation>
    </message>
    <message>
        <source>Ayar dosyası</source>
        <translation>Файл настроек</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Güncelleme</source>
        <translation>Обновление</translation>
    </message>
    <message>
        <source>Güncelleme adresi</source>
        <translation>Адрес обновлений</translation>
    </message>
    <message>
        <source>örn. https://guncelleme.ornek/_update/</source>
        <translation>напр. https://guncelleme.ornek/_update/</translation>
    </message>
    <message>
        <source>Kapsam</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>virgülle ayrılmış adlar</source>
        <translation>имена через запятую</translation>
    </message>
    <message>
        <source>Güvenilen sertifikalar (PEM dosyası)</source>
        <translation>Доверенные сертификаты (файл PEM)</translation>
    </message>
    <message>
        <source>Şimdi kontrol et</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kaydedildi; güncelleme ayarları sonraki kontrolde kullanılır.</source>
        <translation>Сохранено; настройки обновления будут применены при следующей проверке.</translation>
    </message>
    <message>
        <source>Bu terminal ana terminal değil; REST sunucusu yalnızca ana terminalde (PostgreSQL) çalışır.</source>
        <translation>Этот терминал не главный; REST-сервер работает только на главном терминале (PostgreSQL).</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Dinliyor</source>
        <translation>Слушает</translation>
    </message>
    <message>
        <source>Dinlemiyor: %1</source>
        <translation>Не слушает: %1</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatıldı.</source>
        <translation>REST-сервер перезапущен.</translation>
    </message>
    <message>
        <source>REST sunucusu yeniden başlatılamadı: %1</source>
        <translation>Не удалось перезапустить REST-сервер: %1</translation>
    </message>
    <message>
        <source>Kontrol edilemedi: %1</source>
        <translation>Не удалось проверить: %1</translation>
    </message>
    <message>
        <source>Yeni sürüm yok (mevcut sürüm %1).</source>
        <translation>Новой версии нет (текущая версия %1).</translation>
    </message>
    <message>
        <source>Bulunan sürüm: %1 (mevcut sürüm %2).</source>
        <translation>Найдена версия: %1 (текущая версия %2).</translation>
    </message>
    <message>
        <source>Kritik sürüm: %1.</source>
        <translation>Критическая версия: %1.</translation>
    </message>
    <message>
        <source>Güncelleme sunucusuna soruluyor...</source>
        <translation>Запрос к серверу обновлений...</translation>
    </message>
    <message>
        <source>Kritik güncelleştirme yapılmadı; program bir sonraki açılışta yeniden soracak.</source>
        <translation>Критическое обновление не выполнено; программа спросит снова при следующем запуске.</translation>
    </message>
    <message>
        <source>%1 indiriliyor...</source>
        <translation>Загрузка %1...</translation>
    </message>
    <message>
        <source>Güncelleyici başlatıldı; program kapanıyor.</source>
        <translation>Программа обновления запущена; приложение закрывается.</translation>
    </message>
    <message>
        <source>Güncelleştirme başlatılamadı; program çalışmaya devam ediyor.</source>
        <translation>Не удалось запустить обновление; программа продолжает работу.</translation>
    </message>
    <message>
        <source>Güncelleştirme istenmedi.</source>
        <translation>Обновление отклонено.</translation>
    </message>
</context>
<context>
    <name>IpPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>Не удаётся открыть %1, код ошибки %2</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Нет подключения</translation>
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
        <translation>Вход кассира</translation>
    </message>
    <message>
        <source>PIN&apos;inizi girin</source>
        <translation>Введите PIN-код</translation>
    </message>
</context>
<context>
    <name>ManagerPinDialog</name>
    <message>
        <source>Yönetici Onayı</source>
        <translation>Подтверждение менеджера</translation>
    </message>
    <message>
        <source>cancelOp</source>
        <translation>cancelOp</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Yönetici PIN&apos;i</source>
        <translation>PIN-код менеджера</translation>
    </message>
</context>
<context>
    <name>PausedSalesPage</name>
    <message>
        <source>Bekleyen Satışlar</source>
        <translation>Отложенные продажи</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Розница ]</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Отложенных продаж нет.</translation>
    </message>
</context>
<context>
    <name>PaymentPage</name>
    <message>
        <source>Ödeme</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Kalan</source>
        <translation>Осталось</translation>
    </message>
    <message>
        <source>Ödenen</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Alınan tutar</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>СДАЧА</translation>
    </message>
    <message>
        <source>Yeni Satış</source>
        <translation>Новая продажа</translation>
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
        <translation>Вход кассира</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN-код</translation>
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
        <translation>Очистить</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Giriş</source>
        <translation>Войти</translation>
    </message>
    <message numerus="yes">
        <source>Çok fazla yanlış PIN girildi: %n saniye bekleyin.</source>
        <translation>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунду.</numerusform>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунды.</numerusform>
            <numerusform>Слишком много неверных PIN-кодов: подождите %n секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortSpec</name>
    <message>
        <source>seri port seçilmedi.</source>
        <translation>последовательный порт не выбран.</translation>
    </message>
    <message>
        <source>seri port adında &quot;|&quot; olamaz: &quot;%1&quot;.</source>
        <translation>имя последовательного порта не может содержать &quot;|&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>baud hızı 1 ile %1 arasında bir sayı olmalı (örneğin 9600), &quot;%2&quot; değil.</source>
        <translation>скорость (бод) должна быть числом от 1 до %1 (например, 9600), а не &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>TCP için sunucu adı ya da IP adresi girilmedi.</source>
        <translation>для TCP не указано имя сервера или IP-адрес.</translation>
    </message>
    <message>
        <source>TCP sunucu adı geçersiz: &quot;%1&quot;.</source>
        <translation>недопустимое имя TCP-сервера: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>TCP portu 1 ile 65535 arasında bir sayı olmalı, &quot;%1&quot; değil.</source>
        <translation>TCP-порт должен быть числом от 1 до 65535, а не &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Bluetooth adresi 00:11:22:33:44:55 biçiminde olmalı, &quot;%1&quot; değil.</source>
        <translation>Bluetooth-адрес должен иметь вид 00:11:22:33:44:55, а не &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>PortSpecEdit</name>
    <message>
        <source>Yok</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Seri port</source>
        <translation>Последовательный порт</translation>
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
        <translation>Бод</translation>
    </message>
    <message>
        <source>Sunucu ya da IP adresi</source>
        <translation>Сервер или IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Elle yazılmış</source>
        <translation>Задан вручную</translation>
    </message>
</context>
<context>
    <name>PreferenceSettings</name>
    <message>
        <source>Dil tr, az, ru, en ya da boş olmalı, &quot;%1&quot; değil.</source>
        <translation>Язык должен быть tr, az, ru, en или пустым, а не &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Tema seçilmedi.</source>
        <translation>Тема не выбрана.</translation>
    </message>
    <message>
        <source>Yazı boyu %1 ile %2 punto arasında olmalı, %3 değil.</source>
        <translation>Размер шрифта должен быть от %1 до %2 пт, а не %3.</translation>
    </message>
    <message>
        <source>Ekran ölçeği otomatik (-1) ya da %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Масштаб экрана должен быть автоматическим (-1) или от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>Ürün kutusu görünümü 0 ya da 1 olmalı, %1 değil.</source>
        <translation>Вид плиток товаров должен быть 0 или 1, а не %1.</translation>
    </message>
    <message>
        <source>Günlük düzeyi %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Уровень журнала должен быть от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>Kasa numarası %1 ile %2 arasında olmalı, %3 değil.</source>
        <translation>Номер кассы должен быть от %1 до %2, а не %3.</translation>
    </message>
    <message>
        <source>dil</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>tema</source>
        <translation>тема</translation>
    </message>
    <message>
        <source>yazı boyu</source>
        <translation>размер шрифта</translation>
    </message>
    <message>
        <source>ekran ölçeği</source>
        <translation>масштаб экрана</translation>
    </message>
    <message>
        <source>ekran klavyesi</source>
        <translation>экранная клавиатура</translation>
    </message>
    <message>
        <source>ürün kutuları</source>
        <translation>плитки товаров</translation>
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
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Dil *</source>
        <translation>Язык *</translation>
    </message>
    <message>
        <source>Tema *</source>
        <translation>Тема *</translation>
    </message>
    <message>
        <source>Yazı boyu (punto) *</source>
        <translation>Размер шрифта (пт) *</translation>
    </message>
    <message>
        <source>Ekran ölçeği *</source>
        <translation>Масштаб экрана *</translation>
    </message>
    <message>
        <source>Otomatik</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Ekran klavyesi *</source>
        <translation>Экранная клавиатура *</translation>
    </message>
    <message>
        <source>Açık</source>
        <translation>Включена</translation>
    </message>
    <message>
        <source>Ürün kutuları *</source>
        <translation>Плитки товаров *</translation>
    </message>
    <message>
        <source>Günlük düzeyi</source>
        <translation>Уровень журнала</translation>
    </message>
    <message>
        <source>Kasa numarası</source>
        <translation>Номер кассы</translation>
    </message>
    <message>
        <source>subheader</source>
        <translation>subheader</translation>
    </message>
    <message>
        <source>* işaretli ayarlar program yeniden başlatılınca geçerli olur; günlük düzeyi ve kasa numarası hemen.</source>
        <translation>Настройки со * вступают в силу после перезапуска программы; уровень журнала и номер кассы — сразу.</translation>
    </message>
    <message>
        <source>Yeniden başlat</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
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
        <translation>Без перевода (язык системы)</translation>
    </message>
    <message>
        <source>Ad, fiyat ve resim</source>
        <translation>Название, цена и изображение</translation>
    </message>
    <message>
        <source>Yalnızca ad</source>
        <translation>Только название</translation>
    </message>
    <message>
        <source>0 İz (trace)</source>
        <translation>0 Трассировка (trace)</translation>
    </message>
    <message>
        <source>1 Ayrıntılı (debug)</source>
        <translation>1 Отладка (debug)</translation>
    </message>
    <message>
        <source>2 Bilgi</source>
        <translation>2 Информация</translation>
    </message>
    <message>
        <source>3 Uyarı</source>
        <translation>3 Предупреждение</translation>
    </message>
    <message>
        <source>4 Hata</source>
        <translation>4 Ошибка</translation>
    </message>
    <message>
        <source>5 Ölümcül hata</source>
        <translation>5 Критическая ошибка</translation>
    </message>
    <message>
        <source>6 Kapalı</source>
        <translation>6 Выключено</translation>
    </message>
    <message>
        <source>%1 (programda yok)</source>
        <translation>%1 (нет в программе)</translation>
    </message>
    <message>
        <source>Kaydedildi.</source>
        <translation>Сохранено.</translation>
    </message>
    <message>
        <source>Kaydedildi. Yeniden başlatınca geçerli olacak: %1. &quot;Yeniden başlat&quot; ile şimdi başlatabilirsiniz.</source>
        <translation>Сохранено. После перезапуска вступит в силу: %1. Перезапустить сейчас можно кнопкой &quot;Перезапустить&quot;.</translation>
    </message>
    <message>
        <source>Program yeniden başlatılamadı; bu oturum açık kalıyor.</source>
        <translation>Не удалось перезапустить программу; текущий сеанс остаётся открытым.</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>%1. Tekrar denensin mi?</source>
        <translation>%1. Повторить?</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Денежный ящик</translation>
    </message>
    <message>
        <source>Çekmece açılamadı: %1</source>
        <translation>Не удалось открыть денежный ящик: %1</translation>
    </message>
</context>
<context>
    <name>PrinterStarSp298</name>
    <message>
        <source>Kağıt</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Kağıt Yok!</source>
        <translation>Нет бумаги!</translation>
    </message>
</context>
<context>
    <name>ProductCsv</name>
    <message>
        <source>Başlıkta &quot;%1&quot; sütunu iki kez var.</source>
        <translation>В заголовке столбец &quot;%1&quot; указан дважды.</translation>
    </message>
    <message>
        <source>Sütunlar yanlış; ilk satır şu başlıkları taşımalı: %1.</source>
        <translation>Неверные столбцы; первая строка должна содержать заголовки: %1.</translation>
    </message>
    <message>
        <source>Eksik: %1.</source>
        <translation>Отсутствуют: %1.</translation>
    </message>
    <message>
        <source>Bilinmeyen: %1.</source>
        <translation>Неизвестные: %1.</translation>
    </message>
    <message>
        <source>%1 sütun var, %2 olmalı</source>
        <translation>столбцов: %1, а должно быть %2</translation>
    </message>
    <message>
        <source>tartılı değeri geçersiz (1 ya da 0, evet ya da hayır)</source>
        <translation>недопустимое значение tartılı (1 или 0, evet или hayır)</translation>
    </message>
</context>
<context>
    <name>ProductExport</name>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Нет источника данных.</translation>
    </message>
    <message>
        <source>Dosya yazılamadı: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı.</source>
        <translation>Экспортировано товаров: %1.</translation>
    </message>
</context>
<context>
    <name>ProductFileOption</name>
    <message>
        <source>--import-products ile --export-products birlikte kullanılamaz</source>
        <translation>--import-products и --export-products нельзя указывать вместе</translation>
    </message>
    <message>
        <source>%1 bir dosya adı ister</source>
        <translation>%1 требует имя файла</translation>
    </message>
    <message>
        <source>--skip-bad-rows yalnızca --import-products ile kullanılır</source>
        <translation>--skip-bad-rows используется только с --import-products</translation>
    </message>
    <message>
        <source>Veri kaynağı kurulamadı: %1</source>
        <translation>Не удалось подключить источник данных: %1</translation>
    </message>
    <message>
        <source>%1 ürün dışa aktarıldı: %2</source>
        <translation>Экспортировано товаров: %1, файл: %2</translation>
    </message>
    <message>
        <source>%1: %2, ayırıcı &quot;%3&quot;</source>
        <translation>%1: %2, разделитель &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 satır: %2 geçerli, %3 hatalı</source>
        <translation>Строк: %1; верных: %2, с ошибками: %3</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün</source>
        <translation>Импортировано товаров: новых %1, обновлённых %2, без изменений %3</translation>
    </message>
</context>
<context>
    <name>ProductForm</name>
    <message>
        <source>Ürün Kartı</source>
        <translation>Карточка товара</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Ürünün adı</source>
        <translation>Название товара</translation>
    </message>
    <message>
        <source>Kod</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Stok kodu</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Barkodlar</source>
        <translation>Штрихкоды</translation>
    </message>
    <message>
        <source>Barkod yazın ya da okutun</source>
        <translation>Введите или отсканируйте штрихкод</translation>
    </message>
    <message>
        <source>Ekle</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Çıkar</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Kategori</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Grup</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Birim</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Fiyat</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>0,00</source>
        <translation>0,00</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>Tartılı ürün</source>
        <translation>Весовой товар</translation>
    </message>
    <message>
        <source>Etkin</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Resim</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Resim yok</source>
        <translation>Нет изображения</translation>
    </message>
    <message>
        <source>Resim Seç</source>
        <translation>Выбрать изображение</translation>
    </message>
    <message>
        <source>Resmi Kaldır</source>
        <translation>Удалить изображение</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Новый товар</translation>
    </message>
    <message>
        <source>&quot;%1&quot; silinsin mi? Satışlarda geçen bir ürün silinmez, pasif yapılır.</source>
        <translation>Удалить &quot;%1&quot;? Товар из продаж не удаляется, а становится неактивным.</translation>
    </message>
    <message>
        <source>barkod %1 zaten listede</source>
        <translation>штрихкод %1 уже в списке</translation>
    </message>
    <message>
        <source>Resimler (*.png *.jpg *.jpeg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg)</translation>
    </message>
</context>
<context>
    <name>ProductImport</name>
    <message>
        <source>Dosya bulunamadı: %1</source>
        <translation>Файл не найден: %1</translation>
    </message>
    <message>
        <source>Dosya çok büyük (en çok %1 MB).</source>
        <translation>Файл слишком большой (не более %1 МБ).</translation>
    </message>
    <message>
        <source>Dosya açılamadı: %1</source>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
    <message>
        <source>Dosyada başlıktan başka satır yok.</source>
        <translation>В файле нет строк, кроме заголовка.</translation>
    </message>
    <message>
        <source>kod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>код %1 есть в нескольких строках файла (строка %2)</translation>
    </message>
    <message>
        <source>barkod %1 dosyada birden çok satırda var (satır %2)</source>
        <translation>штрихкод %1 есть в нескольких строках файла (строка %2)</translation>
    </message>
    <message>
        <source>barkod %1 zaten &quot;%2&quot; (kod %3) ürününde</source>
        <translation>штрихкод %1 уже есть у товара &quot;%2&quot; (код %3)</translation>
    </message>
    <message>
        <source>Satır %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Veri kaynağı yok.</source>
        <translation>Нет источника данных.</translation>
    </message>
    <message>
        <source>%1 satır hatalı; hiçbir ürün içe aktarılmadı.</source>
        <translation>Строк с ошибками: %1; ни один товар не импортирован.</translation>
    </message>
    <message>
        <source>İçe aktarılacak geçerli satır yok.</source>
        <translation>Нет верных строк для импорта.</translation>
    </message>
</context>
<context>
    <name>ProductImportWriter</name>
    <message>
        <source>Barkod %1 zaten &quot;%2&quot; (kod %3) ürününde; ürün %4 içe aktarılamaz.</source>
        <translation>Штрихкод %1 уже есть у товара &quot;%2&quot; (код %3); товар %4 нельзя импортировать.</translation>
    </message>
    <message>
        <source>Ürünler veritabanına yazılamadı.</source>
        <translation>Не удалось записать товары в базу данных.</translation>
    </message>
</context>
<context>
    <name>ProductListModel</name>
    <message>
        <source>KDV %%1</source>
        <translation>НДС %%1</translation>
    </message>
</context>
<context>
    <name>ProductPicture</name>
    <message>
        <source>Resim dosyası çok büyük (en çok %1 MB).</source>
        <translation>Файл изображения слишком большой (не более %1 МБ).</translation>
    </message>
    <message>
        <source>Resim dosyası bulunamadı.</source>
        <translation>Файл изображения не найден.</translation>
    </message>
    <message>
        <source>Resim dosyası açılamadı: %1</source>
        <translation>Не удалось открыть файл изображения: %1</translation>
    </message>
    <message>
        <source>Dosya bir PNG ya da JPEG resmi değil.</source>
        <translation>Файл не является изображением PNG или JPEG.</translation>
    </message>
    <message>
        <source>Resim çok büyük (%1 × %2 nokta).</source>
        <translation>Изображение слишком большое (%1 × %2 пикс.).</translation>
    </message>
    <message>
        <source>Resim kaydedilemedi.</source>
        <translation>Не удалось сохранить изображение.</translation>
    </message>
</context>
<context>
    <name>ProductRules</name>
    <message>
        <source>%1 en çok %2 karakter olabilir</source>
        <translation>%1: не более %2 симв.</translation>
    </message>
    <message>
        <source>barkod boş olamaz</source>
        <translation>штрихкод не может быть пустым</translation>
    </message>
    <message>
        <source>barkod %1 en çok %2 karakter olabilir</source>
        <translation>штрихкод %1: не более %2 симв.</translation>
    </message>
    <message>
        <source>barkod &quot;%1&quot; boşluk ya da &quot;|&quot; içeremez</source>
        <translation>штрихкод &quot;%1&quot; не может содержать пробелы или &quot;|&quot;</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-8 kontrol hanesi tutmuyor</source>
        <translation>штрихкод %1 недействителен: не сходится контрольная цифра EAN-8</translation>
    </message>
    <message>
        <source>barkod %1 geçersiz: EAN-13 kontrol hanesi tutmuyor</source>
        <translation>штрихкод %1 недействителен: не сходится контрольная цифра EAN-13</translation>
    </message>
    <message>
        <source>kod boş olamaz</source>
        <translation>код не может быть пустым</translation>
    </message>
    <message>
        <source>kod</source>
        <translation>код</translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>название не может быть пустым</translation>
    </message>
    <message>
        <source>ad</source>
        <translation>название</translation>
    </message>
    <message>
        <source>birim boş olamaz</source>
        <translation>единица не может быть пустой</translation>
    </message>
    <message>
        <source>birim</source>
        <translation>единица</translation>
    </message>
    <message>
        <source>fiyat negatif olamaz</source>
        <translation>цена не может быть отрицательной</translation>
    </message>
    <message>
        <source>KDV oranı 0, 1, 10 ya da 20 olmalı</source>
        <translation>ставка НДС должна быть 0, 1, 10 или 20</translation>
    </message>
    <message>
        <source>barkod %1 iki kez yazılmış</source>
        <translation>штрихкод %1 указан дважды</translation>
    </message>
    <message>
        <source>kategori boş olamaz</source>
        <translation>категория не может быть пустой</translation>
    </message>
    <message>
        <source>kategori</source>
        <translation>категория</translation>
    </message>
    <message>
        <source>grup boş olamaz</source>
        <translation>группа не может быть пустой</translation>
    </message>
    <message>
        <source>grup</source>
        <translation>группа</translation>
    </message>
    <message>
        <source>fiyat boş olamaz</source>
        <translation>цена не может быть пустой</translation>
    </message>
    <message>
        <source>fiyat geçersiz</source>
        <translation>недопустимая цена</translation>
    </message>
    <message>
        <source>fiyat çok büyük (en çok %1)</source>
        <translation>цена слишком велика (не более %1)</translation>
    </message>
</context>
<context>
    <name>ProductsPage</name>
    <message>
        <source>Stok Kartları</source>
        <translation>Карточки товаров</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Ad, kod ya da barkodla arayın</source>
        <translation>Поиск по названию, коду или штрихкоду</translation>
    </message>
    <message>
        <source>Yeni Ürün</source>
        <translation>Новый товар</translation>
    </message>
    <message>
        <source>Kategoriler</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>İçe Aktar</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Dışa Aktar</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kaydedildi.</source>
        <translation>Сохранено: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün.</source>
        <translation>Импортировано товаров: новых %1, обновлённых %2, без изменений %3.</translation>
    </message>
    <message>
        <source>Bu veri kaynağında kartlar yalnızca görüntülenebilir.</source>
        <translation>В этом источнике данных карточки только для просмотра.</translation>
    </message>
    <message>
        <source>Tüm kategoriler</source>
        <translation>Все категории</translation>
    </message>
    <message>
        <source>Tüm gruplar</source>
        <translation>Все группы</translation>
    </message>
    <message>
        <source>%1 / %2 ürün</source>
        <translation>Товаров: %1 / %2</translation>
    </message>
    <message>
        <source>Ürün okunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Не удалось прочитать товар; возможно, он удалён в другом месте.</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv *.txt)</source>
        <translation>Файлы CSV (*.csv *.txt)</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>RPBase</name>
    <message>
        <source>Veritabanına yazılamadı.</source>
        <translation>Не удалось записать в базу данных.</translation>
    </message>
    <message>
        <source>Veritabanı hatası: %1</source>
        <translation>Ошибка базы данных: %1</translation>
    </message>
    <message>
        <source>Satış açık değil.</source>
        <translation>Продажа не открыта.</translation>
    </message>
    <message>
        <source>Satışın durumu değiştirilemez.</source>
        <translation>Состояние продажи нельзя изменить.</translation>
    </message>
    <message>
        <source>Satışın durumu başka bir yerde değişmiş.</source>
        <translation>Состояние продажи изменено в другом месте.</translation>
    </message>
    <message>
        <source>Satış başka bir yerde kapanmış.</source>
        <translation>Продажа закрыта в другом месте.</translation>
    </message>
    <message>
        <source>Bu kategoride etkin gruplar var; önce grupları kaldırın.</source>
        <translation>В этой категории есть активные группы; сначала уберите их.</translation>
    </message>
    <message>
        <source>Kategori bulunamadı.</source>
        <translation>Категория не найдена.</translation>
    </message>
    <message>
        <source>grubun kategorisi seçilmedi</source>
        <translation>не выбрана категория группы</translation>
    </message>
    <message>
        <source>Bu grupta %1 etkin ürün var; grup kaldırılamaz.</source>
        <translation>Активных товаров в группе: %1; группу нельзя убрать.</translation>
    </message>
    <message>
        <source>Grup bulunamadı.</source>
        <translation>Группа не найдена.</translation>
    </message>
    <message>
        <source>grup seçilmedi</source>
        <translation>группа не выбрана</translation>
    </message>
    <message>
        <source>resim en çok %1 MB olabilir</source>
        <translation>изображение: не более %1 МБ</translation>
    </message>
    <message>
        <source>Ürün bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Товар не найден; возможно, он удалён в другом месте.</translation>
    </message>
    <message>
        <source>Kod %1 zaten %2 ürününde.</source>
        <translation>Код %1 уже есть у товара %2.</translation>
    </message>
    <message>
        <source>Barkod %1 zaten %2 ürününde.</source>
        <translation>Штрихкод %1 уже есть у товара %2.</translation>
    </message>
    <message>
        <source>Ürün satışlarda geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Товар есть в продажах, поэтому не удалён, а сделан неактивным.</translation>
    </message>
    <message>
        <source>Ürün silindi.</source>
        <translation>Товар удалён.</translation>
    </message>
    <message>
        <source>ürün %1: %2</source>
        <translation>товар %1: %2</translation>
    </message>
    <message>
        <source>kod %1 birden çok üründe</source>
        <translation>код %1 есть у нескольких товаров</translation>
    </message>
    <message>
        <source>barkod %1 birden çok üründe</source>
        <translation>штрихкод %1 есть у нескольких товаров</translation>
    </message>
    <message>
        <source>Kod %1 zaten &quot;%2&quot; müşterisinde.</source>
        <translation>Код %1 уже есть у покупателя &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Müşteri bulunamadı; başka bir yerde silinmiş olabilir.</source>
        <translation>Покупатель не найден; возможно, он удалён в другом месте.</translation>
    </message>
    <message>
        <source>Müşteri belgelerde geçtiği için silinmedi, pasif yapıldı.</source>
        <translation>Покупатель есть в документах, поэтому не удалён, а сделан неактивным.</translation>
    </message>
    <message>
        <source>Müşteri silindi.</source>
        <translation>Покупатель удалён.</translation>
    </message>
    <message>
        <source>Bu PIN başka bir kasiyerde kullanılıyor.</source>
        <translation>Этот PIN-код уже есть у другого кассира.</translation>
    </message>
    <message>
        <source>Bu günün Z raporu zaten alınmış.</source>
        <translation>Z-отчёт за этот день уже снят.</translation>
    </message>
    <message numerus="yes">
        <source>Açık ya da bekleyen %n satış var: önce satışı tamamlayın ya da iptal edin.</source>
        <translation>
            <numerusform>Есть %n открытая или отложенная продажа: сначала завершите или отмените её.</numerusform>
            <numerusform>Есть %n открытые или отложенные продажи: сначала завершите или отмените их.</numerusform>
            <numerusform>Есть %n открытых или отложенных продаж: сначала завершите или отмените их.</numerusform>
        </translation>
    </message>
    <message>
        <source>ad boş olamaz</source>
        <translation>имя не может быть пустым</translation>
    </message>
    <message>
        <source>ad en çok %1 karakter olabilir</source>
        <translation>имя может содержать не более %1 символов</translation>
    </message>
</context>
<context>
    <name>ReceiptBuilder</name>
    <message>
        <source>Tarih: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Fiş No: %1</source>
        <translation>Номер чека: %1</translation>
    </message>
    <message>
        <source>Ref: %1</source>
        <translation>Реф.: %1</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Кассир: %1</translation>
    </message>
    <message>
        <source>Masa: %1</source>
        <translation>Стол: %1</translation>
    </message>
    <message>
        <source>Müşteri: %1</source>
        <translation>Покупатель: %1</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>ARA TOPLAM</source>
        <translation>ПОДЫТОГ</translation>
    </message>
    <message>
        <source>İNDİRİM</source>
        <translation>СКИДКА</translation>
    </message>
    <message>
        <source>TOPLAM</source>
        <translation>ИТОГО</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>НДС %%1</translation>
    </message>
    <message>
        <source>Matrah %1  KDV %2</source>
        <translation>База %1  НДС %2</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>СДАЧА</translation>
    </message>
    <message>
        <source>YALNIZ: %1</source>
        <translation>ПРОПИСЬЮ: %1</translation>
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
        <translation>Копия чека</translation>
    </message>
    <message>
        <source>◀ Önceki gün</source>
        <translation>◀ Предыдущий день</translation>
    </message>
    <message>
        <source>Sonraki gün ▶</source>
        <translation>Следующий день ▶</translation>
    </message>
    <message>
        <source>Fiş no ya da tutar ara</source>
        <translation>Поиск по номеру чека или сумме</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Kopya Yazdır</source>
        <translation>Печать копии</translation>
    </message>
    <message>
        <source>Bugün: %1&apos;den beri</source>
        <translation>Сегодня: с %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Henüz satış yok</source>
        <translation>Продаж пока нет</translation>
    </message>
    <message>
        <source>Bu günde fiş yok.</source>
        <translation>За этот день чеков нет.</translation>
    </message>
    <message>
        <source>Önce bir fiş seçin.</source>
        <translation>Сначала выберите чек.</translation>
    </message>
    <message>
        <source>Kopya yazdırılıyor.</source>
        <translation>Копия печатается.</translation>
    </message>
    <message>
        <source>Kopya yazdırıldı.</source>
        <translation>Копия напечатана.</translation>
    </message>
    <message>
        <source>Kopya yazdırılamadı.</source>
        <translation>Не удалось напечатать копию.</translation>
    </message>
</context>
<context>
    <name>ReceiptJob</name>
    <message>
        <source>Fiş yazdırılamadı</source>
        <translation>Не удалось напечатать чек</translation>
    </message>
</context>
<context>
    <name>ReceiptListModel</name>
    <message>
        <source>Fiş %1   %2   %3</source>
        <translation>Чек %1   %2   %3</translation>
    </message>
</context>
<context>
    <name>ReportBuilder</name>
    <message>
        <source>Z RAPORU</source>
        <translation>Z-ОТЧЁТ</translation>
    </message>
    <message>
        <source>KASİYER X RAPORU</source>
        <translation>X-ОТЧЁТ КАССИРА</translation>
    </message>
    <message>
        <source>X RAPORU</source>
        <translation>X-ОТЧЁТ</translation>
    </message>
    <message>
        <source>Z No: %1</source>
        <translation>Номер Z: %1</translation>
    </message>
    <message>
        <source>Kasa: %1</source>
        <translation>Касса: %1</translation>
    </message>
    <message>
        <source>Tarih: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>Saat: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Начало дня</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Конец дня</translation>
    </message>
    <message>
        <source>Kasiyer: %1</source>
        <translation>Кассир: %1</translation>
    </message>
    <message>
        <source>Raporu alan: %1</source>
        <translation>Отчёт снял: %1</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>Первый чек №</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Последний чек №</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Количество чеков</translation>
    </message>
    <message>
        <source>Satış sayısı</source>
        <translation>Количество продаж</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Продажи брутто</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Скидки</translation>
    </message>
    <message>
        <source>NET SATIŞ</source>
        <translation>ПРОДАЖИ НЕТТО</translation>
    </message>
    <message>
        <source>ÖDEMELER</source>
        <translation>ОПЛАТЫ</translation>
    </message>
    <message>
        <source>Ödeme yok</source>
        <translation>Оплат нет</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>НДС %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>База</translation>
    </message>
    <message>
        <source>TOPLAM KDV</source>
        <translation>ИТОГО НДС</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Отмена строк</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Отмена продаж</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Копии чеков</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Внесения</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Изъятия</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Получено наличными</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Сдача</translation>
    </message>
    <message>
        <source>BEKLENEN NAKİT</source>
        <translation>ОЖИДАЕМЫЕ НАЛИЧНЫЕ</translation>
    </message>
    <message>
        <source>KASA GİRİŞ</source>
        <translation>ВНЕСЕНИЕ</translation>
    </message>
    <message>
        <source>KASA ÇIKIŞ</source>
        <translation>ИЗЪЯТИЕ</translation>
    </message>
    <message>
        <source>No: %1</source>
        <translation>Номер: %1</translation>
    </message>
    <message>
        <source>TUTAR</source>
        <translation>СУММА</translation>
    </message>
    <message>
        <source>Açıklama: %1</source>
        <translation>Комментарий: %1</translation>
    </message>
    <message>
        <source>İmza:</source>
        <translation>Подпись:</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Bölüm</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Kalem</source>
        <translation>Статья</translation>
    </message>
    <message>
        <source>Adet</source>
        <translation>Кол-во</translation>
    </message>
    <message>
        <source>Tutar</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>X Raporu</source>
        <translation>X-отчёт</translation>
    </message>
    <message>
        <source>Z No</source>
        <translation>Номер Z</translation>
    </message>
    <message>
        <source>Kasa</source>
        <translation>Касса</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Кассир</translation>
    </message>
    <message>
        <source>Gün başı</source>
        <translation>Начало дня</translation>
    </message>
    <message>
        <source>Gün sonu</source>
        <translation>Конец дня</translation>
    </message>
    <message>
        <source>Rapor zamanı</source>
        <translation>Время отчёта</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>İlk fiş no</source>
        <translation>Первый чек №</translation>
    </message>
    <message>
        <source>Son fiş no</source>
        <translation>Последний чек №</translation>
    </message>
    <message>
        <source>Fiş sayısı</source>
        <translation>Количество чеков</translation>
    </message>
    <message>
        <source>Brüt satış</source>
        <translation>Продажи брутто</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Скидки</translation>
    </message>
    <message>
        <source>Net satış</source>
        <translation>Продажи нетто</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Оплаты</translation>
    </message>
    <message>
        <source>KDV %%1</source>
        <translation>НДС %%1</translation>
    </message>
    <message>
        <source>Matrah</source>
        <translation>База</translation>
    </message>
    <message>
        <source>KDV</source>
        <translation>НДС</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмены</translation>
    </message>
    <message>
        <source>Satır iptali</source>
        <translation>Отмена строк</translation>
    </message>
    <message>
        <source>Satış iptali</source>
        <translation>Отмена продаж</translation>
    </message>
    <message>
        <source>Fiş kopyası</source>
        <translation>Копии чеков</translation>
    </message>
    <message>
        <source>Kasa giriş</source>
        <translation>Внесения</translation>
    </message>
    <message>
        <source>Kasa çıkış</source>
        <translation>Изъятия</translation>
    </message>
    <message>
        <source>Nakit tahsilat</source>
        <translation>Получено наличными</translation>
    </message>
    <message>
        <source>Para üstü</source>
        <translation>Сдача</translation>
    </message>
    <message>
        <source>Beklenen nakit</source>
        <translation>Ожидаемые наличные</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>En çok satan</source>
        <translation>Лидеры продаж</translation>
    </message>
    <message>
        <source>%1 yazılamadı: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>RepositorySettingsView</name>
    <message>
        <source>Repository</source>
        <translation>Хранилище данных</translation>
    </message>
    <message>
        <source>header</source>
        <translation>header</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Автономный</translation>
    </message>
    <message>
        <source>Main Terminal</source>
        <translation>Главный терминал</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Use WAL Mode</source>
        <translation>Использовать режим WAL</translation>
    </message>
    <message>
        <source>Database IP</source>
        <translation>IP базы данных</translation>
    </message>
    <message>
        <source>Database Port</source>
        <translation>Порт базы данных</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Main IP</source>
        <translation>IP главного терминала</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP этого компьютера</translation>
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
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Create Schema</source>
        <translation>Создать схему</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Test Successful!</source>
        <translation>Проверка прошла успешно!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Test Failed!</source>
        <translation>Проверка не пройдена!</translation>
    </message>
    <message>
        <source>The database was prepared but cannot be used.</source>
        <translation>База данных подготовлена, но её нельзя использовать.</translation>
    </message>
    <message>
        <source>There is no repository for these settings.</source>
        <translation>Для этих настроек нет хранилища данных.</translation>
    </message>
    <message>
        <source>Schema created.</source>
        <translation>Схема создана.</translation>
    </message>
    <message>
        <source>Veritabanı Adı</source>
        <translation>Имя базы данных</translation>
    </message>
    <message>
        <source>Örnek katalog yükle</source>
        <translation>Загрузить пример каталога</translation>
    </message>
    <message>
        <source>Örnek katalog</source>
        <translation>Пример каталога</translation>
    </message>
    <message>
        <source>Önce veritabanını hazırlayın (Create Schema): örnek katalog bir veritabanına yüklenir.</source>
        <translation>Сначала подготовьте базу данных (Создать схему): пример каталога загружается в базу данных.</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Пример каталога загружен, товаров: %1.</translation>
    </message>
</context>
<context>
    <name>Sale</name>
    <message>
        <source>Açık satış yok.</source>
        <translation>Нет открытой продажи.</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Сначала выберите строку.</translation>
    </message>
    <message>
        <source>Seçilen satır satışta yok.</source>
        <translation>Выбранной строки нет в продаже.</translation>
    </message>
    <message>
        <source>Satır tutarı çok büyük: en çok %1 olabilir.</source>
        <translation>Сумма строки слишком велика: не более %1.</translation>
    </message>
    <message>
        <source>Satış toplamı çok büyük: en çok %1 olabilir.</source>
        <translation>Итог продажи слишком велик: не более %1.</translation>
    </message>
    <message>
        <source>Açık satış okunamadı.</source>
        <translation>Не удалось прочитать открытую продажу.</translation>
    </message>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Товар не найден: %1</translation>
    </message>
    <message>
        <source>Miktar sıfırdan büyük olmalı.</source>
        <translation>Количество должно быть больше нуля.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Количество — не более %1.</translation>
    </message>
    <message>
        <source>Ürünün fiyatı geçersiz: %1</source>
        <translation>Недопустимая цена товара: %1</translation>
    </message>
    <message>
        <source>İndirim negatif olamaz.</source>
        <translation>Скидка не может быть отрицательной.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>Скидка не может превышать 100 процентов.</translation>
    </message>
    <message>
        <source>Bu işlem için yetki gerekiyor.</source>
        <translation>Для этой операции нужны права.</translation>
    </message>
    <message>
        <source>İndirim satır tutarını aşamaz.</source>
        <translation>Скидка не может превышать сумму строки.</translation>
    </message>
    <message>
        <source>Satışta ürün yok.</source>
        <translation>В продаже нет товаров.</translation>
    </message>
    <message>
        <source>İndirim satış tutarını aşamaz.</source>
        <translation>Скидка не может превышать сумму продажи.</translation>
    </message>
    <message>
        <source>Not en çok %1 karakter olabilir.</source>
        <translation>Примечание: не более %1 симв.</translation>
    </message>
    <message>
        <source>Önce açık satışı bekletin ya da bitirin.</source>
        <translation>Сначала отложите или завершите открытую продажу.</translation>
    </message>
    <message>
        <source>Bekleyen satış bulunamadı.</source>
        <translation>Отложенная продажа не найдена.</translation>
    </message>
    <message>
        <source>Ödeme tutarı sıfır olamaz.</source>
        <translation>Сумма оплаты не может быть нулевой.</translation>
    </message>
    <message>
        <source>Ödeme tutarı negatif olamaz.</source>
        <translation>Сумма оплаты не может быть отрицательной.</translation>
    </message>
    <message>
        <source>Satışın ödemesi tamam.</source>
        <translation>Продажа полностью оплачена.</translation>
    </message>
    <message>
        <source>%1 ile kalan tutardan (%2) fazla ödeme alınamaz.</source>
        <translation>Оплата &quot;%1&quot; не может превышать остаток (%2).</translation>
    </message>
    <message>
        <source>Ödeme tamamlanmadı: kalan %1.</source>
        <translation>Оплата не завершена: осталось %1.</translation>
    </message>
</context>
<context>
    <name>SaleDisplay</name>
    <message>
        <source>TOPLAM</source>
        <translation>ИТОГО</translation>
    </message>
    <message>
        <source>PARA ÜSTÜ</source>
        <translation>СДАЧА</translation>
    </message>
</context>
<context>
    <name>SaleInput</name>
    <message>
        <source>Miktar sayı olmalı: %1</source>
        <translation>Количество должно быть числом: %1</translation>
    </message>
    <message>
        <source>Miktar negatif olamaz.</source>
        <translation>Количество не может быть отрицательным.</translation>
    </message>
    <message>
        <source>Miktar en çok üç ondalık basamak alır.</source>
        <translation>В количестве — не более трёх знаков после запятой.</translation>
    </message>
    <message>
        <source>Miktar sıfır olamaz.</source>
        <translation>Количество не может быть нулевым.</translation>
    </message>
    <message>
        <source>Miktar en çok %1 olabilir.</source>
        <translation>Количество — не более %1.</translation>
    </message>
    <message>
        <source>Tutar sayı olmalı: %1</source>
        <translation>Сумма должна быть числом: %1</translation>
    </message>
    <message>
        <source>Tutar negatif olamaz.</source>
        <translation>Сумма не может быть отрицательной.</translation>
    </message>
    <message>
        <source>Tutar en çok iki ondalık basamak alır.</source>
        <translation>В сумме — не более двух знаков после запятой.</translation>
    </message>
    <message>
        <source>Tutar en çok %1 olabilir.</source>
        <translation>Сумма — не более %1.</translation>
    </message>
    <message>
        <source>Yüzde sayı olmalı: %1</source>
        <translation>Процент должен быть числом: %1</translation>
    </message>
    <message>
        <source>Yüzde negatif olamaz.</source>
        <translation>Процент не может быть отрицательным.</translation>
    </message>
    <message>
        <source>Yüzde en çok iki ondalık basamak alır.</source>
        <translation>В проценте — не более двух знаков после запятой.</translation>
    </message>
    <message>
        <source>İndirim yüzde 100&apos;ü aşamaz.</source>
        <translation>Скидка не может превышать 100 процентов.</translation>
    </message>
    <message>
        <source>Barkod boş.</source>
        <translation>Штрихкод пуст.</translation>
    </message>
    <message>
        <source>Barkod geçersiz karakter içeriyor.</source>
        <translation>Штрихкод содержит недопустимый символ.</translation>
    </message>
    <message>
        <source>Barkod çok uzun.</source>
        <translation>Штрихкод слишком длинный.</translation>
    </message>
</context>
<context>
    <name>SaleScreen</name>
    <message>
        <source>Ürün bulunamadı: %1</source>
        <translation>Товар не найден: %1</translation>
    </message>
    <message>
        <source>Tartıdan ağırlık okunamadı: elle girin.</source>
        <translation>Не удалось считать вес с весов: введите вручную.</translation>
    </message>
    <message>
        <source>%1: ağırlık (%2)</source>
        <translation>%1: вес (%2)</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>Önce bir satır seçin.</source>
        <translation>Сначала выберите строку.</translation>
    </message>
    <message>
        <source>Miktar</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Satış indirimi</source>
        <translation>Скидка на продажу</translation>
    </message>
    <message>
        <source>Satır indirimi</source>
        <translation>Скидка на строку</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Satış iptal edilsin mi?</source>
        <translation>Отменить продажу?</translation>
    </message>
    <message>
        <source>Bekleyen satış yok.</source>
        <translation>Отложенных продаж нет.</translation>
    </message>
    <message>
        <source>Kart ile ödeme türü tanımlı değil.</source>
        <translation>Тип оплаты картой не задан.</translation>
    </message>
    <message>
        <source>Fiş</source>
        <translation>Чек</translation>
    </message>
    <message>
        <source>Tekrar dene</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>SaleStaff</name>
    <message>
        <source>Satır iptali: %1</source>
        <translation>Отмена строки: %1</translation>
    </message>
    <message>
        <source>Satış iptali: ref %1</source>
        <translation>Отмена продажи: реф. %1</translation>
    </message>
    <message>
        <source>Satır indirimi: %1</source>
        <translation>Скидка на строку: %1</translation>
    </message>
    <message>
        <source>Satış indirimi: %1</source>
        <translation>Скидка на продажу: %1</translation>
    </message>
</context>
<context>
    <name>SaleToolBar</name>
    <message>
        <source>Miktar</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>İndirim</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Sil</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Satış İndirimi</source>
        <translation>Скидка на продажу</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Barkod</source>
        <translation>Штрихкод</translation>
    </message>
</context>
<context>
    <name>SalesCharts</name>
    <message>
        <source>Saatlere göre satış</source>
        <translation>Продажи по часам</translation>
    </message>
    <message>
        <source>Satış</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>En çok satan 10 ürün</source>
        <translation>10 самых продаваемых товаров</translation>
    </message>
</context>
<context>
    <name>SampleCatalogue</name>
    <message>
        <source>Katalog okunamadı.</source>
        <translation>Не удалось прочитать каталог.</translation>
    </message>
    <message>
        <source>Katalog boş değil: örnek katalog yalnızca boş bir kataloğa yüklenir.</source>
        <translation>Каталог не пуст: пример каталога загружается только в пустой каталог.</translation>
    </message>
    <message>
        <source>Kategori yazılamadı: %1</source>
        <translation>Не удалось записать категорию: %1</translation>
    </message>
    <message>
        <source>Grup yazılamadı: %1</source>
        <translation>Не удалось записать группу: %1</translation>
    </message>
    <message>
        <source>Resim yazılamadı: %1</source>
        <translation>Не удалось записать изображение: %1</translation>
    </message>
    <message>
        <source>Ürün yazılamadı: %1</source>
        <translation>Не удалось записать товар: %1</translation>
    </message>
</context>
<context>
    <name>Schema</name>
    <message>
        <source>Veritabanı açılamadı.</source>
        <translation>Не удалось открыть базу данных.</translation>
    </message>
    <message>
        <source>Veritabanı kilitlenemedi: %1</source>
        <translation>Не удалось заблокировать базу данных: %1</translation>
    </message>
    <message>
        <source>Veritabanının şema sürümü okunamadı.</source>
        <translation>Не удалось прочитать версию схемы базы данных.</translation>
    </message>
    <message>
        <source>Veritabanı bu programdan yeni (şema sürümü %1, program en çok %2 sürümünü tanıyor). Veritabanına dokunulmadı; lütfen programı güncelleyin.</source>
        <translation>База данных новее этой программы (версия схемы %1, программа знает версии не выше %2). База данных не изменена; обновите программу.</translation>
    </message>
    <message>
        <source>Veritabanı %1 sürümüne yükseltilemedi.</source>
        <translation>Не удалось обновить базу данных до версии %1.</translation>
    </message>
    <message>
        <source>Program sürümü veritabanına yazılamadı.</source>
        <translation>Не удалось записать версию программы в базу данных.</translation>
    </message>
    <message>
        <source>Şema sürümü veritabanına yazılamadı.</source>
        <translation>Не удалось записать версию схемы в базу данных.</translation>
    </message>
    <message>
        <source>Veritabanı değişiklikleri kaydedilemedi (%1).</source>
        <translation>Не удалось сохранить изменения в базе данных (%1).</translation>
    </message>
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>Не удаётся открыть %1, код ошибки %2</translation>
    </message>
</context>
<context>
    <name>SetupPages</name>
    <message>
        <source>Kaydedilmedi:</source>
        <translation>Не сохранено:</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Veritabanı türü (%1) bu kasa türüne uymuyor (%2 gerekli).</source>
        <translation>Тип базы данных (%1) не подходит для этого типа кассы (нужен %2).</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (%1, &quot;%2&quot;).</source>
        <translation>Не удалось открыть базу данных (%1, &quot;%2&quot;).</translation>
    </message>
    <message>
        <source>Kayıtlı depo türü (%1) kurulamadı.</source>
        <translation>Не удалось создать хранилище данных сохранённого типа (%1).</translation>
    </message>
    <message>
        <source>Bu kasanın kendi veritabanı yok (repositoryType %1).</source>
        <translation>У этой кассы нет своей базы данных (repositoryType %1).</translation>
    </message>
    <message>
        <source>Örnek katalog yüklendi: %1 ürün.</source>
        <translation>Пример каталога загружен, товаров: %1.</translation>
    </message>
</context>
<context>
    <name>TaxNumber</name>
    <message>
        <source>vergi kimlik numarası (VKN) geçersiz: kontrol hanesi tutmuyor</source>
        <translation>налоговый номер (VKN) недействителен: не сходится контрольная цифра</translation>
    </message>
    <message>
        <source>T.C. kimlik numarası (TCKN) geçersiz: kontrol haneleri tutmuyor</source>
        <translation>личный номер T.C. (TCKN) недействителен: не сходятся контрольные цифры</translation>
    </message>
    <message>
        <source>vergi numarası 10 haneli VKN ya da 11 haneli TCKN olmalı</source>
        <translation>налоговый номер должен быть VKN из 10 цифр или TCKN из 11 цифр</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>çekmece</source>
        <translation>денежный ящик</translation>
    </message>
    <message>
        <source>müşteri ekranı</source>
        <translation>дисплей покупателя</translation>
    </message>
    <message>
        <source>terazi</source>
        <translation>весы</translation>
    </message>
    <message>
        <source>barkod okuyucu</source>
        <translation>сканер штрихкодов</translation>
    </message>
    <message>
        <source>arayan numara göstergesi</source>
        <translation>определитель номера</translation>
    </message>
    <message>
        <source>fiş yazıcısı</source>
        <translation>принтер чеков</translation>
    </message>
    <message>
        <source>adisyon yazıcısı</source>
        <translation>принтер счетов</translation>
    </message>
    <message>
        <source>klavye</source>
        <translation>клавиатура</translation>
    </message>
    <message>
        <source>--test-device şunlardan birini bekler: %1</source>
        <translation>--test-device ожидает одно из значений: %1</translation>
    </message>
    <message>
        <source>Yapılandırılmış %1 yok: &quot;%2&quot; değeri &quot;%3&quot;</source>
        <translation>Устройство не настроено (%1): значение &quot;%2&quot; — &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırılamadı</source>
        <translation>Тестовая страница не напечатана на %1</translation>
    </message>
    <message>
        <source>Test sayfası %1 üzerinde yazdırıldı</source>
        <translation>Тестовая страница напечатана на %1</translation>
    </message>
    <message>
        <source>Bu klavye tuşlarını bilgisayar klavyesi gibi gönderir; test edilecek portu yok</source>
        <translation>Эта клавиатура передаёт нажатия как клавиатура компьютера; порта для проверки нет</translation>
    </message>
</context>
<context>
    <name>UpdateSettings</name>
    <message>
        <source>Güncelleme adresi https:// ile (bu makine için http:// ile de) başlayan bir adres olmalı, &quot;%1&quot; değil.</source>
        <translation>Адрес обновлений должен начинаться с https:// (для этого компьютера также с http://), а не &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sertifika dosyası bulunamadı: &quot;%1&quot;.</source>
        <translation>Файл сертификатов не найден: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Sertifika dosyasında PEM biçiminde sertifika yok: &quot;%1&quot;.</source>
        <translation>В файле нет сертификатов в формате PEM: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>Uygulamanın güncelleştirilmiş sürümü %1 bulundu.
Güncelleştirme yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Найдена обновлённая версия приложения %1.
Выполнить обновление?
Текущая версия %2</translation>
    </message>
    <message>
        <source>Uygulamanın güncelleştirilmiş (KRİTİK) sürümü %1 bulundu.
Güncelleştirme MUTLAKA yapılmalı.
Şimdi yapılsın mı?
Mevcut Sürüm %2</source>
        <translation>Найдена обновлённая (КРИТИЧЕСКАЯ) версия приложения %1.
Обновление ОБЯЗАТЕЛЬНО.
Выполнить сейчас?
Текущая версия %2</translation>
    </message>
    <message>
        <source>Güncelleme adresi (updateBaseUrl) girilmemiş</source>
        <translation>Адрес обновлений (updateBaseUrl) не указан</translation>
    </message>
    <message>
        <source>Güncelleme adresi (updateBaseUrl) kabul edilmedi: yalnız https (bu makine için http) olabilir</source>
        <translation>Адрес обновлений (updateBaseUrl) не принят: допускается только https (для этого компьютера — http)</translation>
    </message>
    <message>
        <source>Güncelleme Sunucusuna Erişilemedi/Cevap Yok</source>
        <translation>Сервер обновлений недоступен/Нет ответа</translation>
    </message>
    <message>
        <source>update.json dosyası geçersiz yada boş</source>
        <translation>Файл update.json недействителен или пуст</translation>
    </message>
</context>
<context>
    <name>VFDIbmSurePos500</name>
    <message>
        <source>Sıfırlama ve Test Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Сигнал сброса и теста успешно отправлен. Порт : %1</translation>
    </message>
</context>
<context>
    <name>VFDMPos</name>
    <message>
        <source>Kapatma Sinyali başarıyla gönderildi. Port : %1</source>
        <translation>Сигнал выключения успешно отправлен. Порт : %1</translation>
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
        <translation>Эл. чек</translation>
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
        <translation>[ Без стола ]</translation>
    </message>
    <message>
        <source>[ Perakende ]</source>
        <translation>[ Розница ]</translation>
    </message>
    <message>
        <source>Toplam :</source>
        <translation>Итого :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Promosyon :</source>
        <translation>Акции :</translation>
    </message>
    <message>
        <source>İndirim :</source>
        <translation>Скидка :</translation>
    </message>
    <message>
        <source>Ödenen :</source>
        <translation>Оплачено :</translation>
    </message>
    <message>
        <source>Çekmece</source>
        <translation>Денежный ящик</translation>
    </message>
    <message>
        <source>Aç</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Beklet</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Kredi</source>
        <translation>Кредит</translation>
    </message>
    <message>
        <source>Ödeme</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>saat %1 %2 başlattı</source>
        <translation>начат %1 пользователем %2</translation>
    </message>
    <message>
        <source>Katalog boş. Ürünleri Stok Kartları&apos;ndan girin ya da Ayarlar &gt; Veritabanı sayfasında &quot;Örnek katalog yükle&quot; ile örnek kafe kataloğunu yükleyin.</source>
        <translation>Каталог пуст. Введите товары в разделе &quot;Карточки товаров&quot; или загрузите пример каталога кафе кнопкой &quot;Загрузить пример каталога&quot; на странице Настройки &gt; База данных.</translation>
    </message>
    <message>
        <source>%1 ilk ürünle satışa eklenecek.</source>
        <translation>%1 будет добавлен в продажу с первым товаром.</translation>
    </message>
    <message>
        <source>Kapat: programı kapatmak</source>
        <translation>Закрыть: закрытие программы</translation>
    </message>
    <message>
        <source>Program kapatılsın mı?</source>
        <translation>Закрыть программу?</translation>
    </message>
</context>
<context>
    <name>VxSidebar</name>
    <message>
        <source>Satış</source>
        <translation>Продажа</translation>
    </message>
    <message>
        <source>Kasa Giriş</source>
        <translation>Внесение</translation>
    </message>
    <message>
        <source>Kasa Çıkış</source>
        <translation>Изъятие</translation>
    </message>
    <message>
        <source>Fiş Kopyası</source>
        <translation>Копия чека</translation>
    </message>
    <message>
        <source>active</source>
        <translation>active</translation>
    </message>
    <message>
        <source>Rapor</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Kasiyer</source>
        <translation>Кассир</translation>
    </message>
    <message>
        <source>Z Raporu</source>
        <translation>Z-отчёт</translation>
    </message>
    <message>
        <source>Stok</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Stok Kartları</source>
        <translation>Карточки товаров</translation>
    </message>
    <message>
        <source>Ayarlar</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Veritabanı</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Entegrasyon</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>Bağlı Aygıtlar</source>
        <translation>Подключённые устройства</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Контрагенты</translation>
    </message>
    <message>
        <source>Cari Kartları</source>
        <translation>Карточки контрагентов</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tercihler</source>
        <translation>Параметры</translation>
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
        <translation>Z-отчёт</translation>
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
        <translation>Закрыть</translation>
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
        <translation>Печать</translation>
    </message>
    <message>
        <source>primary</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>Z Raporu Al</source>
        <translation>Снять Z-отчёт</translation>
    </message>
    <message>
        <source>Açık gün (ön izleme)</source>
        <translation>Открытый день (предпросмотр)</translation>
    </message>
    <message>
        <source>Z %1  –  %2</source>
        <translation>Z %1  –  %2</translation>
    </message>
    <message>
        <source>İş günü kapatılacak ve Z raporu alınacak. Devam edilsin mi?</source>
        <translation>Рабочий день будет закрыт, будет снят Z-отчёт. Продолжить?</translation>
    </message>
    <message>
        <source>Z %1 alındı; yeni iş günü başladı.</source>
        <translation>Z-отчёт %1 снят; начат новый рабочий день.</translation>
    </message>
    <message>
        <source>%1 klasörüne yazılamıyor: %2</source>
        <translation>Не удаётся записать в папку %1: %2</translation>
    </message>
    <message>
        <source>Kaydedildi: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
</TS>
