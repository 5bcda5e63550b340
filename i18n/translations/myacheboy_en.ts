<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Мячебой: настольный теннис для двоих, на одной машине или по сети.</source>
        <translation>Myacheboy: table tennis for two, on one machine or over a network.</translation>
    </message>
    <message>
        <source>Открыть сетевую игру и ждать второго игрока.</source>
        <translation>Host a network game and wait for the other player.</translation>
    </message>
    <message>
        <source>адрес</source>
        <translation>address</translation>
    </message>
    <message>
        <source>Порт сетевой игры (по умолчанию %1).</source>
        <translation>The network game&apos;s port (%1 unless given).</translation>
    </message>
    <message>
        <source>порт</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Имя, которое увидит второй игрок (до 32 знаков); без него не посылается ничего личного.</source>
        <translation>The name the other player sees (up to 32 characters); without it nothing personal is sent.</translation>
    </message>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Лишние аргументы: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>Либо --host, либо --join, но не оба.</source>
        <translation>Either --host or --join, not both.</translation>
    </message>
    <message>
        <source>Порт — число от 1 до 65535, а не «%1».</source>
        <translation>The port is a number from 1 to 65535, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Имя — до 32 знаков простого текста, без управляющих знаков.</source>
        <translation>The name is up to 32 characters of plain text, with no control characters.</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Присоединиться к сетевой игре на компьютере с этим адресом; без адреса — выбрать игру в локальной сети.</source>
        <translation>Join the network game hosted at this address; without one, pick a game on the local network.</translation>
    </message>
    <message>
        <source>Компьютер, где открыта игра (с --join).</source>
        <translation>The computer that hosts the game (with --join).</translation>
    </message>
    <message>
        <source>Писать в &lt;файл&gt; ходы и проверочные суммы сетевой игры, чтобы найти причину, если игры на двух машинах разойдутся.</source>
        <translation>Write the network game&apos;s moves and checksums to &lt;file&gt;, to find the cause should the two machines&apos; games part.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>--port, --name и --desync-log нужны только с --host или --join.</source>
        <translation>--port, --name and --desync-log go only with --host or --join.</translation>
    </message>
    <message>
        <source>Записать в &lt;файл&gt; каждую партию этого запуска, на одной машине или по сети, чтобы её можно было повторить.</source>
        <translation>Record every match of this run, on one machine or over the network, to &lt;file&gt;, so that it can be replayed.</translation>
    </message>
    <message>
        <source>Показать партии, записанные в &lt;файл&gt; с --record.</source>
        <translation>Replay the matches recorded to &lt;file&gt; with --record.</translation>
    </message>
    <message>
        <source>--replay не сочетается с --host, --join и --record.</source>
        <translation>--replay goes with none of --host, --join and --record.</translation>
    </message>
    <message>
        <source>--record и --desync-log пишут в разные файлы.</source>
        <translation>--record and --desync-log write to two different files.</translation>
    </message>
</context>
<context>
    <name>ControlStateLines</name>
    <message>
        <source>Управление ИИ</source>
        <translation>Computer control</translation>
    </message>
    <message>
        <source>Управление мышкой</source>
        <translation>Mouse control</translation>
    </message>
    <message>
        <source>Вверх&gt;&gt;%1</source>
        <translation>Up: %1</translation>
    </message>
    <message>
        <source>Вниз&gt;&gt;%1</source>
        <translation>Down: %1</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1: нет дисплея для окна игры (переменная DISPLAY не задана).</source>
        <translation>%1: no display for the game window (the DISPLAY variable is not set).</translation>
    </message>
    <message>
        <source>%1: дисплей %2 недоступен.</source>
        <translation>%1: display %2 cannot be reached.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>Идёт игра</source>
        <translation>A game is running</translation>
    </message>
    <message>
        <source>Не удаётся писать в %1: %2</source>
        <translation>Cannot write to %1: %2</translation>
    </message>
    <message>
        <source>Запись %1 не читается: %2</source>
        <translation>Cannot replay %1: %2</translation>
    </message>
</context>
<context>
    <name>GameTerms</name>
    <message>
        <source>Случайна</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>С увеличением</source>
        <translation>Rising</translation>
    </message>
    <message>
        <source>Быстро увеличиваемая</source>
        <translation>Fast rising</translation>
    </message>
    <message>
        <source>Слабый</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Средний</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Сложный</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>1 игрок</source>
        <translation>Player 1</translation>
    </message>
    <message>
        <source>2 игрок</source>
        <translation>Player 2</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>JoinWindow</name>
    <message>
        <source>Присоединиться к сетевой игре</source>
        <translation>Join a Network Game</translation>
    </message>
    <message>
        <source>Игры в локальной сети:</source>
        <translation>Games on the local network:</translation>
    </message>
    <message>
        <source>Или адрес компьютера:</source>
        <translation>Or the computer&apos;s address:</translation>
    </message>
    <message>
        <source>Присоединиться</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>%1 — %2, порт %3</source>
        <translation>%1 — %2, port %3</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Й</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Ц</source>
        <translation>W</translation>
    </message>
    <message>
        <source>У</source>
        <translation>E</translation>
    </message>
    <message>
        <source>К</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Е</source>
        <translation>T</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Г</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Ш</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Щ</source>
        <translation>O</translation>
    </message>
    <message>
        <source>З</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Х</source>
        <translation>[</translation>
    </message>
    <message>
        <source>Ъ</source>
        <translation>]</translation>
    </message>
    <message>
        <source>левые CTRL</source>
        <translation>Left Ctrl</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ы</source>
        <translation>S</translation>
    </message>
    <message>
        <source>В</source>
        <translation>D</translation>
    </message>
    <message>
        <source>А</source>
        <translation>F</translation>
    </message>
    <message>
        <source>П</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Р</source>
        <translation>H</translation>
    </message>
    <message>
        <source>О</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Л</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Д</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Ж</source>
        <translation>;</translation>
    </message>
    <message>
        <source>Э</source>
        <translation>&apos;</translation>
    </message>
    <message>
        <source>Ё</source>
        <translation>`</translation>
    </message>
    <message>
        <source>левый SHIFT</source>
        <translation>Left Shift</translation>
    </message>
    <message>
        <source>Я</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Ч</source>
        <translation>X</translation>
    </message>
    <message>
        <source>С</source>
        <translation>C</translation>
    </message>
    <message>
        <source>М</source>
        <translation>V</translation>
    </message>
    <message>
        <source>И</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ь</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>,</translation>
    </message>
    <message>
        <source>Ю</source>
        <translation>.</translation>
    </message>
    <message>
        <source>правый SHIFT</source>
        <translation>Right Shift</translation>
    </message>
    <message>
        <source>левый ALT</source>
        <translation>Left Alt</translation>
    </message>
    <message>
        <source>правый CTRL</source>
        <translation>Right Ctrl</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>левый ПУСК</source>
        <translation>Left Windows</translation>
    </message>
    <message>
        <source>правый ПУСК</source>
        <translation>Right Windows</translation>
    </message>
    <message>
        <source>меню СВОЙСТВ</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Пульт</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>BackSpace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>NUM *</source>
        <translation>Numpad *</translation>
    </message>
    <message>
        <source>SPACE</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>ScrolLock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>NUM 7</source>
        <translation>Numpad 7</translation>
    </message>
    <message>
        <source>NUM 8</source>
        <translation>Numpad 8</translation>
    </message>
    <message>
        <source>NUM 9</source>
        <translation>Numpad 9</translation>
    </message>
    <message>
        <source>NUM -</source>
        <translation>Numpad -</translation>
    </message>
    <message>
        <source>NUM 4</source>
        <translation>Numpad 4</translation>
    </message>
    <message>
        <source>NUM 5</source>
        <translation>Numpad 5</translation>
    </message>
    <message>
        <source>NUM 6</source>
        <translation>Numpad 6</translation>
    </message>
    <message>
        <source>NUM +</source>
        <translation>Numpad +</translation>
    </message>
    <message>
        <source>NUM 1</source>
        <translation>Numpad 1</translation>
    </message>
    <message>
        <source>NUM 2</source>
        <translation>Numpad 2</translation>
    </message>
    <message>
        <source>NUM 3</source>
        <translation>Numpad 3</translation>
    </message>
    <message>
        <source>NUM 0</source>
        <translation>Numpad 0</translation>
    </message>
    <message>
        <source>NUM .</source>
        <translation>Numpad .</translation>
    </message>
    <message>
        <source>NUM ENTER</source>
        <translation>Numpad Enter</translation>
    </message>
    <message>
        <source>NUM /</source>
        <translation>Numpad /</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>HOME</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>PGUP</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>END</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PGDOWN</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>INC</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>&amp;End Game</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Клавиатуры</source>
        <translation>Player &amp;Keys…</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>&amp;Game Options…</translation>
    </message>
    <message>
        <source>Состояние управления игроков</source>
        <translation>Players&apos; &amp;Controls…</translation>
    </message>
    <message>
        <source>Справка об ИИ</source>
        <translation>&amp;Help on Computer Players…</translation>
    </message>
</context>
<context>
    <name>NetworkPlay</name>
    <message>
        <source>Сетевая игра: ждём второго игрока, порт %1</source>
        <translation>Network game: waiting for the other player on port %1</translation>
    </message>
    <message>
        <source>Сетевая игра: соединяемся с %1</source>
        <translation>Network game: connecting to %1</translation>
    </message>
    <message>
        <source>Сетевая игра: компьютер «%1» не найден</source>
        <translation>Network game: no computer called &quot;%1&quot; was found</translation>
    </message>
    <message>
        <source>Сетевая игра с игроком «%1»: ждём его ход</source>
        <translation>Network game with %1: waiting for their moves</translation>
    </message>
    <message>
        <source>Сетевая игра с игроком «%1», %2 мс</source>
        <translation>Network game with %1, %2 ms</translation>
    </message>
    <message>
        <source>Сетевая игра: игрок «%1» ушёл</source>
        <translation>Network game: %1 left</translation>
    </message>
    <message>
        <source>Сетевая игра: у второго игрока другая версия игры (протокол %1, у нас %2)</source>
        <translation>Network game: the other player has another version of the game (protocol %1, ours is %2)</translation>
    </message>
    <message>
        <source>Сетевая игра остановлена: игры на двух машинах разошлись на такте %1</source>
        <translation>Network game stopped: the two machines&apos; games parted at tick %1</translation>
    </message>
    <message>
        <source>Сетевая игра не открылась: порт %1 занят или недоступен</source>
        <translation>The network game could not open: port %1 is taken or not available</translation>
    </message>
    <message>
        <source>Сетевая игра: игрок «%1» ушёл, ждём следующего игрока, порт %2</source>
        <translation>Network game: %1 left; waiting for the next player on port %2</translation>
    </message>
    <message>
        <source>Сетевая игра: связь с игроком «%1» прервалась, ждём следующего игрока, порт %2</source>
        <translation>Network game: the connection to %1 was lost; waiting for the next player on port %2</translation>
    </message>
    <message>
        <source>Сетевая игра: игры разошлись на такте %1, ждём следующего игрока, порт %2</source>
        <translation>Network game: the games parted at tick %1; waiting for the next player on port %2</translation>
    </message>
    <message>
        <source>Сетевая игра: у подключавшегося игрока другая версия игры (протокол %1, у нас %2), ждём второго игрока, порт %3</source>
        <translation>Network game: a player who tried to join has another version of the game (protocol %1, ours is %2); waiting for the other player on port %3</translation>
    </message>
    <message>
        <source>Сетевая игра: связь с игроком «%1» прервалась</source>
        <translation>Network game: the connection to %1 was lost</translation>
    </message>
    <message>
        <source>Сетевая игра: компьютер «%1» не отвечает на порту %2</source>
        <translation>Network game: the computer &quot;%1&quot; does not answer on port %2</translation>
    </message>
    <message>
        <source>Сетевая игра: компьютер «%1» занят другой игрой</source>
        <translation>Network game: the computer &quot;%1&quot; is busy with another game</translation>
    </message>
    <message>
        <source>Сетевая игра: компьютер «%1» не принял соединение</source>
        <translation>Network game: the computer &quot;%1&quot; did not accept the connection</translation>
    </message>
    <message>
        <source>Сетевая игра: компьютер «%1» ответил не как эта игра</source>
        <translation>Network game: the computer &quot;%1&quot; did not answer as this game does</translation>
    </message>
</context>
<context>
    <name>ReplayPlay</name>
    <message>
        <source>Повтор разошёлся с записью на такте %1: до такта %2 всё совпадало.</source>
        <translation>The replay parted from its recording at tick %1; up to tick %2 all agreed.</translation>
    </message>
    <message>
        <source>Повтор окончен.</source>
        <translation>The replay is over.</translation>
    </message>
    <message>
        <source>Повтор записи: партия %1 из %2, пауза.</source>
        <translation>Replaying match %1 of %2, paused.</translation>
    </message>
    <message>
        <source>Повтор записи: партия %1 из %2.</source>
        <translation>Replaying match %1 of %2.</translation>
    </message>
</context>
<context>
    <name>SdlApi</name>
    <message>
        <source>В библиотеке SDL 2 нет функции %1: игра идёт без пультов (нужна SDL 2.0.9 или новее).</source>
        <translation>The SDL 2 library has no function %1: the game goes on without gamepads (it needs SDL 2.0.9 or later).</translation>
    </message>
</context>
<context>
    <name>SdlPads</name>
    <message>
        <source>Джойстик «%1» SDL не знает как пульт, игра его не читает. Опишите его SDL в переменной окружения SDL_GAMECONTROLLERCONFIG, например: SDL_GAMECONTROLLERCONFIG=&quot;%2,%1,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,dpup:h0.1,dpdown:h0.4,leftx:a0,lefty:a1&quot; (номера кнопок и осей — его).</source>
        <translation>SDL does not know the joystick “%1” as a gamepad, so the game does not read it. Describe it to SDL in the environment variable SDL_GAMECONTROLLERCONFIG, for example: SDL_GAMECONTROLLERCONFIG=&quot;%2,%1,a:b0,b:b1,x:b2,y:b3,back:b6,start:b7,dpup:h0.1,dpdown:h0.4,leftx:a0,lefty:a1&quot; (with the numbers of its own buttons and axes).</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Клавиши игроков действуют, только пока окно игры активно.</source>
        <translation>The players&apos; keys work only while the game window is active.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Игрок 1:</source>
        <translation>Player 1:</translation>
    </message>
    <message>
        <source>Игрок 2:</source>
        <translation>Player 2:</translation>
    </message>
    <message>
        <source>ВВерх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>ВНиз</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Скорость игроков</source>
        <translation>Paddle speed</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Field color</translation>
    </message>
    <message>
        <source>Скорость меча</source>
        <translation>Ball speed</translation>
    </message>
    <message>
        <source>ИИ игрок1</source>
        <translation>Computer&#x200a;1</translation>
    </message>
    <message>
        <source>ИИ игрок2</source>
        <translation>Computer&#x200a;2</translation>
    </message>
    <message>
        <source>Мышь 1 игроку</source>
        <translation>Mouse 1</translation>
    </message>
    <message>
        <source>Мышь 2 игроку</source>
        <translation>Mouse 2</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>   ИИ слабого уровня предназначен для случайного выбора скорости меча                                                     ИИ среднего уровня не предназначен для игры со случайной скоростью меча                                         ИИ сильного уровня можно только пробить  более быстрым мечом</source>
        <translation>A weak computer player suits a random ball speed.
A medium computer player does not suit a random ball speed.
A hard computer player can be beaten only with a faster ball.</translation>
    </message>
</context>
</TS>
