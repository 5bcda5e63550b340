<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A German catalogue that translates two menu items and nothing else: the test of what a
     partial catalogue shows for the texts it lacks. -->
<TS version="2.1" language="de" sourcelanguage="ru">
<context>
    <name>MainMenu</name>
    <message>
        <source>Игра</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Neu</translation>
    </message>
</context>
</TS>
