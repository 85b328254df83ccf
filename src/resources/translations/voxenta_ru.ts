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
        <source>Can&apos;t open %1</source>
        <translation>Не удаётся открыть %1</translation>
    </message>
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
</context>
<context>
    <name>DeviceRegistry</name>
    <message>
        <source>Default / Defined</source>
        <translation>По умолчанию / Задан</translation>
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
</context>
<context>
    <name>SerialPort</name>
    <message>
        <source>Can&apos;t open %1, error code %2</source>
        <translation>Не удаётся открыть %1, код ошибки %2</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>No printer configured: &quot;printerModel&quot; is &quot;%1&quot;</source>
        <translation>Принтер не настроен: &quot;printerModel&quot; равно &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The printer port &quot;%1&quot; cannot be used</source>
        <translation>Порт принтера &quot;%1&quot; не может быть использован</translation>
    </message>
    <message>
        <source>The test page could not be printed on &quot;%1&quot;</source>
        <translation>Не удалось напечатать тестовую страницу на &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Test page printed on &quot;%1&quot;</source>
        <translation>Тестовая страница напечатана на &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>TestDeviceOption</name>
    <message>
        <source>--test-device needs one of: %1</source>
        <translation>--test-device требует одно из значений: %1</translation>
    </message>
    <message>
        <source>No %1 configured: &quot;%2&quot; is &quot;%3&quot;</source>
        <translation>Не настроено устройство %1: &quot;%2&quot; равно &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Не удаётся открыть %1</translation>
    </message>
    <message>
        <source>The test page could not be printed on %1</source>
        <translation>Не удалось напечатать тестовую страницу на %1</translation>
    </message>
    <message>
        <source>Test page printed on %1</source>
        <translation>Тестовая страница напечатана на %1</translation>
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
</TS>
