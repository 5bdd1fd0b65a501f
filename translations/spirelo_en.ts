<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ja_JP">
<context>
    <name>ChartViewer</name>
    <message>
        <location filename="../forms/ChartViewer.cpp" line="+98"/>
        <source>グラフ(&amp;H):</source>
        <translation>C&amp;hart:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>表示するグラフ</source>
        <translation>Chart shown</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>読み取り値</source>
        <translation>Reading</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>コピー(&amp;Y)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>グラフのデータを CSV としてクリップボードにコピーします (Ctrl+C)</source>
        <translation>Copies the chart&apos;s data to the clipboard as CSV (Ctrl+C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>書き出し(&amp;X)...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>グラフを PNG か SVG の画像として、またはデータを CSV として保存します</source>
        <translation>Saves the chart as a PNG or SVG picture, or its data as CSV</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>グラフにフォーカスがあるとき、左右の矢印キーで曲線上の点を移動し (Page Up/Down で 10 点、Home/End で端)、上下の矢印キーで曲線を替えます。読み取った値はグラフの上に表示します。Ctrl+C でデータを CSV としてコピーします。</source>
        <translation>With the chart in focus, the left and right arrow keys move along the curve (Page Up and Page Down by 10 points, Home and End to its ends) and the up and down arrow keys change the curve; the reading is shown above the chart. Ctrl+C copies the data as CSV.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV データ (*.csv)</source>
        <translation>CSV data (*.csv)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+17"/>
        <source>グラフの書き出し</source>
        <translation>Export the Chart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 に保存できませんでした。</source>
        <translation>Could not save to %1.</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <location filename="../drawings/Drawings.cpp" line="+157"/>
        <location line="+94"/>
        <source>巻き数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>直径</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+89"/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location line="-82"/>
        <location line="+88"/>
        <source>長さ</source>
        <translation>Length</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>辺の長さ</source>
        <translation>Side</translation>
    </message>
    <message>
        <location filename="../drawings/WindingDrawing.cpp" line="+103"/>
        <source>ボビンの直径</source>
        <translation>Former diameter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>仕上がり外径</source>
        <translation>Overall diameter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>線径</source>
        <translation>Bare diameter</translation>
    </message>
</context>
<context>
    <name>Exceptions</name>
    <message>
        <location filename="../core/Exceptions.h" line="+39"/>
        <source>不正な浮動小数点数演算命令</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>0 による浮動小数点数除算</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>浮動小数点数のオーバーフロー</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>浮動小数点数のアンダーフロー</source>
        <translation>Floating point underflow</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <location filename="../forms/FieldRules.cpp" line="+13"/>
        <source>インダクタンスの単位</source>
        <translation>Inductance unit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>キャパシタンスの単位</source>
        <translation>Capacitance unit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>共振周波数の単位</source>
        <translation>Resonant frequency unit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>長さの単位</source>
        <translation>Length unit</translation>
    </message>
</context>
<context>
    <name>NumberParsing</name>
    <message>
        <location filename="../core/NumberParsing.cpp" line="+30"/>
        <source>&apos;%1&apos; は浮動小数点数ではありません</source>
        <translation>&apos;%1&apos; is not a valid floating-point value</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>PitchRule</name>
    <message>
        <location filename="../coil/KaPitchRule.h" line="+17"/>
        <source>ピッチは 0 を指定できません。</source>
        <translation>The pitch cannot be 0.</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <location filename="../core/Reports.cpp" line="+41"/>
        <source>予期しないエラーが発生しました。</source>
        <translation>An unexpected error occurred.</translation>
    </message>
    <message>
        <location filename="../core/Reports.h" line="+21"/>
        <source>入力項目に有効な数値以外が入力されているか、何も入力されていない欄があります。</source>
        <translation>An input field holds something other than a valid number, or a field is empty.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>探索範囲の中に、指定のインダクタンスになるコイルはありません。</source>
        <translation>No coil in the search range gives the wanted inductance.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>長さが一辺に比べて短すぎるため、この計算式ではインダクタンスが求まりません。</source>
        <translation>The length is too short for the side: this formula cannot give the inductance.</translation>
    </message>
</context>
<context>
    <name>SimpsonsRule</name>
    <message>
        <location filename="../math/KaSimpsonsRule.h" line="+47"/>
        <source>: n は 2、4、6、……でなければなりません。</source>
        <translation>: n must be 2, 4, 6, ...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>: x_from &lt;= x_to でなければなりません。</source>
        <translation>: x_from must not exceed x_to.</translation>
    </message>
</context>
<context>
    <name>TLCTankCircuitForm</name>
    <message>
        <location filename="../forms/LCTankCircuitFrm.ui"/>
        <source>LC共振回路</source>
        <translation>LC Tank Circuit</translation>
    </message>
    <message>
        <location/>
        <source>共振周波数を求める</source>
        <translation>Resonant Frequency</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンス(&amp;I):</source>
        <translation>&amp;Inductance:</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスの単位</source>
        <translation>Inductance unit</translation>
    </message>
    <message>
        <location/>
        <source>キャパシタンス(&amp;A):</source>
        <translation>C&amp;apacitance:</translation>
    </message>
    <message>
        <location/>
        <source>キャパシタンスの単位</source>
        <translation>Capacitance unit</translation>
    </message>
    <message>
        <location/>
        <source>計算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <location/>
        <source>共振周波数(&amp;F):</source>
        <translation>Resonant &amp;frequency:</translation>
    </message>
    <message>
        <location/>
        <source>共振周波数の単位</source>
        <translation>Resonant frequency unit</translation>
    </message>
    <message>
        <location/>
        <source>キャパシタンスを求める</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <location/>
        <source>キャパシタンス(&amp;C):</source>
        <translation>C&amp;apacitance:</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスを求める</source>
        <translation>Inductance</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../forms/MainFrm.ui"/>
        <source>空芯ソレノイド</source>
        <translation>Air-Core Solenoid</translation>
    </message>
    <message>
        <location/>
        <source>空芯ソレノイドの図</source>
        <translation>Diagram of an air-core solenoid</translation>
    </message>
    <message>
        <location/>
        <source>入力項目</source>
        <translation>Input</translation>
    </message>
    <message>
        <location/>
        <source>直径(&amp;D):</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <location/>
        <source>長さ(&amp;L):</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <location/>
        <source>巻き数(&amp;T):</source>
        <translation>&amp;Turns:</translation>
    </message>
    <message>
        <location/>
        <source>巻き数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location/>
        <source>回</source>
        <translation>turns</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ(&amp;P):</source>
        <translation>&amp;Pitch:</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location/>
        <source>計算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <location/>
        <source>単位(&lt;u&gt;U&lt;/u&gt;)</source>
        <translation>&lt;u&gt;U&lt;/u&gt;nit</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンス(&lt;u&gt;I&lt;/u&gt;):</source>
        <translation>&lt;u&gt;I&lt;/u&gt;nductance:</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンス</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスの単位</source>
        <translation>Inductance unit</translation>
    </message>
    <message>
        <location/>
        <source>空芯正方形コイル</source>
        <translation>Air-Core Square Coil</translation>
    </message>
    <message>
        <location/>
        <source>空芯正方形コイルの図</source>
        <translation>Diagram of an air-core square coil</translation>
    </message>
    <message>
        <location/>
        <source>辺の長さ(&amp;S):</source>
        <translation>&amp;Side:</translation>
    </message>
    <message>
        <location/>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location/>
        <source>ﾂｰﾙ(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location/>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location/>
        <source>[ｿﾚﾉｲﾄﾞ]インダクタンスから巻き数を求める(&amp;T)...</source>
        <translation>[Solenoid] &amp;Turns from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[ｿﾚﾉｲﾄﾞ]インダクタンスからピッチを求める(&amp;P)...</source>
        <translation>[Solenoid] &amp;Pitch from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[ｿﾚﾉｲﾄﾞ]インダクタンスからコイル長を求める(&amp;L)...</source>
        <translation>[Solenoid] Coil &amp;Length from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[ｿﾚﾉｲﾄﾞ]インダクタンスから直径を求める(&amp;D)...</source>
        <translation>[Solenoid] &amp;Diameter from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[正方形ｺｲﾙ]インダクタンスから巻き数を求める(&amp;U)...</source>
        <translation>[Square Coil] T&amp;urns from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[正方形ｺｲﾙ]インダクタンスからピッチを求める(&amp;I)...</source>
        <translation>[Square Coil] P&amp;itch from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[正方形ｺｲﾙ]インダクタンスからコイル長を求める(&amp;E)...</source>
        <translation>[Square Coil] Coil L&amp;ength from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>[正方形ｺｲﾙ]インダクタンスから辺の長さを求める(&amp;S)...</source>
        <translation>[Square Coil] &amp;Side from Inductance...</translation>
    </message>
    <message>
        <location/>
        <source>LC共振回路(&amp;R)...</source>
        <translation>LC &amp;Resonant Circuit...</translation>
    </message>
    <message>
        <location/>
        <source>巻線設計(&amp;W)...</source>
        <translation>&amp;Winding Design...</translation>
    </message>
</context>
<context>
    <name>TToolForm</name>
    <message>
        <location filename="../forms/ToolFrm.cpp" line="+13"/>
        <source>[ソレノイド] 逆算ツール</source>
        <translation>[Solenoid] Solve from Inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直径(&amp;D):</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>直径を求める</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>インダクタンスから直径を求めます。</source>
        <translation>Finds the diameter that gives the inductance.</translation>
    </message>
</context>
<context>
    <name>TToolSquareForm</name>
    <message>
        <location filename="../forms/ToolSquareFrm.cpp" line="+13"/>
        <source>[正方形断面コイル] 逆算ツール</source>
        <translation>[Square Coil] Solve from Inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>辺の長さ(&amp;S):</source>
        <translation>&amp;Side:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>辺を求める</source>
        <translation>Side</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>インダクタンスから辺の長さを求めます。</source>
        <translation>Finds the side that gives the inductance.</translation>
    </message>
</context>
<context>
    <name>TWindingForm</name>
    <message>
        <location filename="../forms/WindingFrm.ui"/>
        <source>巻線設計</source>
        <translation>Winding Design</translation>
    </message>
    <message>
        <location/>
        <source>ボビン</source>
        <translation>Former</translation>
    </message>
    <message>
        <location/>
        <source>直径(&amp;D):</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <location/>
        <source>ボビンの直径</source>
        <translation>Former diameter</translation>
    </message>
    <message>
        <location/>
        <source>線</source>
        <translation>Wire</translation>
    </message>
    <message>
        <location/>
        <source>線径(&amp;A):</source>
        <translation>B&amp;are diameter:</translation>
    </message>
    <message>
        <location/>
        <source>線径</source>
        <translation>Bare wire diameter</translation>
    </message>
    <message>
        <location/>
        <source>エナメル(&amp;E):</source>
        <translation>&amp;Enamel:</translation>
    </message>
    <message>
        <location/>
        <source>仕上がり外径(&amp;O):</source>
        <translation>&amp;Overall diameter:</translation>
    </message>
    <message>
        <location/>
        <source>仕上がり外径</source>
        <translation>Overall wire diameter</translation>
    </message>
    <message>
        <location/>
        <source>巻線</source>
        <translation>Winding</translation>
    </message>
    <message>
        <location/>
        <source>巻き数(&amp;N):</source>
        <translation>Tur&amp;ns:</translation>
    </message>
    <message>
        <location/>
        <source>巻き数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location/>
        <source>回</source>
        <translation>turns</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンス(&amp;L):</source>
        <translation>&amp;Inductance:</translation>
    </message>
    <message>
        <location/>
        <source>目標のインダクタンス</source>
        <translation>Wanted inductance</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ(&amp;P):</source>
        <translation>&amp;Pitch:</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location/>
        <source>使用周波数(&amp;F):</source>
        <translation>Operating &amp;frequency:</translation>
    </message>
    <message>
        <location/>
        <source>使用周波数</source>
        <translation>Operating frequency</translation>
    </message>
    <message>
        <location/>
        <source>線の温度(&amp;M):</source>
        <translation>Wire te&amp;mperature:</translation>
    </message>
    <message>
        <location/>
        <source>線の温度</source>
        <translation>Wire temperature</translation>
    </message>
    <message>
        <location/>
        <source>D = ボビンの直径 + 線の仕上がり外径、l = N·p（N は巻き数、p はピッチ）。ピッチが空欄か 0 のときは密巻き、温度が空欄のときは 20 °C として計算します。</source>
        <translation>D = former diameter + overall wire diameter, l = N·p (N the turns, p the pitch). An empty or zero pitch means close-wound; an empty temperature means 20 °C.</translation>
    </message>
    <message>
        <location/>
        <source>計算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <location/>
        <source>計算結果(&amp;R):</source>
        <translation>&amp;Results:</translation>
    </message>
    <message>
        <location/>
        <source>計算結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <location/>
        <source>注意</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <location filename="../forms/WindingChoices.h" line="+17"/>
        <source>なし (裸線)</source>
        <translation>None (bare wire)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1種</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2種</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3種</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <location filename="../forms/WindingFrm.cpp" line="+59"/>
        <source>外径を入力</source>
        <translation>Type the overall diameter</translation>
    </message>
    <message>
        <location filename="../forms/WindingChoices.h" line="+6"/>
        <source>空気 (自立巻き)</source>
        <translation>Air (self-supporting)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PTFE</source>
        <translation>PTFE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ポリエチレン</source>
        <translation>Polyethylene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ポリスチレン</source>
        <translation>Polystyrene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>比誘電率を入力</source>
        <translation>Type the permittivity</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>両端を回路に接続</source>
        <translation>Both ends to the circuit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>一端を接地</source>
        <translation>One end grounded</translation>
    </message>
    <message>
        <location filename="../forms/WindingFrm.cpp" line="-3"/>
        <source>グラフ</source>
        <translation>Plots</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>エナメルの種別</source>
        <translation>Enamel grade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ボビンの材質</source>
        <translation>Former material</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>コイルの取り付け方</source>
        <translation>How the coil is mounted</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>[計算] を押すと、ここに結果が出ます。入力を変えると結果は消えます。</source>
        <translation>Press [Calculate] for the result here. A changed input clears it.</translation>
    </message>
    <message>
        <location line="+164"/>
        <source>※ %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../forms/WindingFrm.ui"/>
        <source>材質(&amp;B):</source>
        <translation>Ma&amp;terial:</translation>
    </message>
    <message>
        <location/>
        <source>比誘電率(&amp;K):</source>
        <translation>Permitti&amp;vity:</translation>
    </message>
    <message>
        <location/>
        <source>ボビンの比誘電率</source>
        <translation>Relative permittivity of the former</translation>
    </message>
    <message>
        <location/>
        <source>巻き数とインダクタンスからピッチを求める(&amp;G)</source>
        <translation>Turns and inductance &amp;give the pitch</translation>
    </message>
    <message>
        <location/>
        <source>使用条件</source>
        <translation>Conditions of use</translation>
    </message>
    <message>
        <location/>
        <source>取り付け(&amp;T):</source>
        <translation>Mo&amp;unting:</translation>
    </message>
    <message>
        <location/>
        <source>設計</source>
        <translation>Design</translation>
    </message>
    <message>
        <location/>
        <source>長さの単位(&amp;U):</source>
        <translation>&amp;Length unit:</translation>
    </message>
    <message>
        <location/>
        <source>巻線の断面図</source>
        <translation>Section of the winding and its wire</translation>
    </message>
</context>
<context>
    <name>TWindingPlotPage</name>
    <message>
        <location filename="../forms/WindingPlotPage.cpp" line="+54"/>
        <source>設計ページで計算すると、その設計のグラフをここに表示します。</source>
        <translation>Calculate on the Design page to see that design&apos;s plots here.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>グラフを表示する部品を読み込めませんでした。
%1</source>
        <translation>The part that draws the plots could not be loaded.
%1</translation>
    </message>
</context>
<context>
    <name>TWindingSearchPage</name>
    <message>
        <location filename="../forms/WindingSearchPage.ui"/>
        <source>探索</source>
        <translation>Search</translation>
    </message>
    <message>
        <location/>
        <source>目標</source>
        <translation>Wanted</translation>
    </message>
    <message>
        <location/>
        <source>目標のインダクタンス(&amp;L):</source>
        <translation>Wanted &amp;inductance:</translation>
    </message>
    <message>
        <location/>
        <source>目標のインダクタンス</source>
        <translation>Wanted inductance</translation>
    </message>
    <message>
        <location/>
        <source>使用周波数(&amp;F):</source>
        <translation>Operating &amp;frequency:</translation>
    </message>
    <message>
        <location/>
        <source>使用周波数</source>
        <translation>Operating frequency</translation>
    </message>
    <message>
        <location/>
        <source>ボビンと線の候補</source>
        <translation>Formers and wires to try</translation>
    </message>
    <message>
        <location/>
        <source>ボビンの直径(&amp;D):</source>
        <translation>Former &amp;diameters:</translation>
    </message>
    <message>
        <location/>
        <source>ボビンの直径の候補</source>
        <translation>Former diameters to try</translation>
    </message>
    <message>
        <location/>
        <source>線(&amp;W):</source>
        <translation>&amp;Wires:</translation>
    </message>
    <message>
        <location/>
        <source>線の候補</source>
        <translation>Wires to try</translation>
    </message>
    <message>
        <location/>
        <source>エナメル(&amp;E):</source>
        <translation>&amp;Enamel:</translation>
    </message>
    <message>
        <location/>
        <source>材質(&amp;B):</source>
        <translation>Ma&amp;terial:</translation>
    </message>
    <message>
        <location/>
        <source>比誘電率(&amp;K):</source>
        <translation>Permitti&amp;vity:</translation>
    </message>
    <message>
        <location/>
        <source>ボビンの比誘電率</source>
        <translation>Relative permittivity of the former</translation>
    </message>
    <message>
        <location/>
        <source>条件</source>
        <translation>Constraints</translation>
    </message>
    <message>
        <location/>
        <source>コイル長の上限(&amp;C):</source>
        <translation>Longest &amp;coil:</translation>
    </message>
    <message>
        <location/>
        <source>コイル長の上限</source>
        <translation>Longest coil</translation>
    </message>
    <message>
        <location/>
        <source>線長の上限(&amp;R):</source>
        <translation>Longest wi&amp;re:</translation>
    </message>
    <message>
        <location/>
        <source>線長の上限</source>
        <translation>Longest wire</translation>
    </message>
    <message>
        <location/>
        <source>ピッチの上限(&amp;P):</source>
        <translation>Largest &amp;pitch:</translation>
    </message>
    <message>
        <location/>
        <source>ピッチの上限 (線の仕上がり外径の倍数)</source>
        <translation>Largest pitch (a multiple of the overall wire diameter)</translation>
    </message>
    <message>
        <location/>
        <source>× 仕上がり外径</source>
        <translation>× overall diameter</translation>
    </message>
    <message>
        <location/>
        <source>自己共振の下限(&amp;O):</source>
        <translation>Self-res&amp;onance at least:</translation>
    </message>
    <message>
        <location/>
        <source>自己共振周波数の下限 (使用周波数の倍数)</source>
        <translation>Least self-resonance (a multiple of the operating frequency)</translation>
    </message>
    <message>
        <location/>
        <source>× 使用周波数</source>
        <translation>× operating frequency</translation>
    </message>
    <message>
        <location/>
        <source>取り付け(&amp;T):</source>
        <translation>Mo&amp;unting:</translation>
    </message>
    <message>
        <location/>
        <source>示す設計の数(&amp;N):</source>
        <translation>&amp;Number of designs:</translation>
    </message>
    <message>
        <location/>
        <source>示す設計の数</source>
        <translation>Number of designs shown</translation>
    </message>
    <message>
        <location/>
        <source>直径は 20,25,32 のように並べるか、20:50:5 (FROM:TO:STEP) の範囲で、線は awg14..awg30、swg16..swg30/2 (1 番手おき)、0.3..1.5/0.1 (mm) や awg14,awg16,0.8 のように指定します。上限が空欄なら制限なし。ピッチは密巻きから上限まで 0.05 刻みで試し、巻数は目標に最も近い整数にします。</source>
        <translation>Diameters as a list such as 20,25,32 or a range 20:50:5 (FROM:TO:STEP); wires as awg14..awg30, swg16..swg30/2 (every second gauge), 0.3..1.5/0.1 (mm) or a list such as awg14,awg16,0.8. An empty limit means none. Pitches run from close-wound to the largest in steps of 0.05, each with the whole turns nearest the wanted inductance.</translation>
    </message>
    <message>
        <location/>
        <source>探索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location/>
        <source>中止(&amp;Q)</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <location/>
        <source>探索の進み具合</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <location/>
        <source>探索の結果</source>
        <translation>Search outcome</translation>
    </message>
    <message>
        <location/>
        <source>見つかった設計 (Q の高い順、見出しで並べ替え)(&amp;V):</source>
        <translation>&amp;Best designs (highest Q first; a heading sorts by its column):</translation>
    </message>
    <message>
        <location/>
        <source>見つかった設計</source>
        <translation>Best designs</translation>
    </message>
    <message>
        <location/>
        <source>設計に取り込む(&amp;I)</source>
        <translation>&amp;Apply to Design</translation>
    </message>
    <message>
        <location filename="../forms/WindingSearchPage.cpp" line="+84"/>
        <source>エナメルの種別</source>
        <translation>Enamel grade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ボビンの材質</source>
        <translation>Former material</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>コイルの取り付け方</source>
        <translation>How the coil is mounted</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>%1 件の候補を探索しています…</source>
        <translation>Searching %1 candidates…</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 / %2 件</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>探索を中止しました (%1 件中 %2 件まで)。</source>
        <translation>Search cancelled after %2 of %1 candidates.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>表は前の探索の結果のままです。</source>
        <translation> The table still shows the last search&apos;s designs.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 件の候補を探索し、%2 件が条件を満たしました。Q の高い %3 件を示します。</source>
        <translation>Searched %1 candidates; %2 meet the constraints. The %3 with the highest Q are shown.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../forms/WindingSearchTable.cpp" line="+27"/>
        <source>順位</source>
        <translation>Rank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線</source>
        <translation>Wire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ボビン
(mm)</source>
        <translation>Former
(mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ピッチ
(mm)</source>
        <translation>Pitch
(mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>巻数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>長さ
(mm)</source>
        <translation>Length
(mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>自己共振
(MHz)</source>
        <translation>Self-resonance
(MHz)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線長
(m)</source>
        <translation>Wire length
(m)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直流抵抗
(Ω)</source>
        <translation>DC resistance
(Ω)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>インダクタンス
(μH)</source>
        <translation>Inductance
(μH)</translation>
    </message>
</context>
<context>
    <name>ToolWindow</name>
    <message>
        <location filename="../forms/ToolWindow.ui"/>
        <source>巻き数を求める</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスから巻き数を求めます。</source>
        <translation>Finds the number of turns that gives the inductance.</translation>
    </message>
    <message>
        <location/>
        <source>入力項目</source>
        <translation>Input</translation>
    </message>
    <message>
        <location/>
        <source>単位(&lt;u&gt;U&lt;/u&gt;):</source>
        <translation>&lt;u&gt;U&lt;/u&gt;nit:</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンス(&amp;I):</source>
        <translation>&amp;Inductance:</translation>
    </message>
    <message>
        <location/>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location/>
        <source>直径(&amp;D):</source>
        <translation>&amp;Diameter:</translation>
    </message>
    <message>
        <location/>
        <source>長さ(&amp;L):</source>
        <translation>&amp;Length:</translation>
    </message>
    <message>
        <location/>
        <source>計算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <location/>
        <source>巻き数(&amp;T):</source>
        <translation>&amp;Turns:</translation>
    </message>
    <message>
        <location/>
        <source>回</source>
        <translation>turns</translation>
    </message>
    <message>
        <location/>
        <source>ピッチを求める</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスからピッチを求めます。</source>
        <translation>Finds the pitch that gives the inductance.</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ(&amp;P):</source>
        <translation>&amp;Pitch:</translation>
    </message>
    <message>
        <location/>
        <source>コイル長を求める</source>
        <translation>Length</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスからコイル長を求めます。</source>
        <translation>Finds the coil length that gives the inductance.</translation>
    </message>
    <message>
        <location/>
        <source>巻き数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location/>
        <source>直径を求める</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <location/>
        <source>インダクタンスから直径を求めます。</source>
        <translation>Finds the diameter that gives the inductance.</translation>
    </message>
</context>
<context>
    <name>Winding</name>
    <message>
        <location filename="../coil/Wire.cpp" line="+107"/>
        <source>AWG の番手は 0000 から 56 までです。</source>
        <translation>AWG gauges run from 0000 to 56.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SWG の番手は 7/0 から 50 までです。</source>
        <translation>SWG gauges run from 7/0 to 50.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>線の番手「%1」を読めません（例: awg24, awg0000, awg4/0, swg24, swg7/0）。</source>
        <translation>Cannot read the wire gauge &quot;%1&quot; (examples: awg24, awg0000, awg4/0, swg24, swg7/0).</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>エナメルの種別で仕上がり外径を求められるのは、導体径 0.01 mm から 13 mm までです。仕上がり外径を入力してください。</source>
        <translation>An enamel grade gives the overall diameter for bare diameters from 0.01 mm to 13 mm only. Type the overall diameter.</translation>
    </message>
    <message>
        <location filename="../coil/Winding.cpp" line="+118"/>
        <location filename="../coil/Wire.cpp" line="+39"/>
        <location line="+9"/>
        <source>線の導体径は 0 より大きくしてください。</source>
        <translation>The bare wire diameter must be greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../coil/Wire.cpp" line="+3"/>
        <source>線の仕上がり外径は導体径以上にしてください。</source>
        <translation>The overall wire diameter must be at least the bare diameter.</translation>
    </message>
    <message>
        <location filename="../coil/RosaCorrection.cpp" line="+78"/>
        <location filename="../coil/Winding.cpp" line="+144"/>
        <location filename="../coil/WindingDesign.cpp" line="+107"/>
        <source>巻数は 1 以上にしてください。</source>
        <translation>The number of turns must be at least 1.</translation>
    </message>
    <message>
        <location filename="../coil/Winding.cpp" line="-200"/>
        <source>巻数が 3 未満です。Rosa の丸線補正は多数巻きのコイル向けで、1〜2 回巻きでは目安にとどまります。</source>
        <translation>Fewer than 3 turns. Rosa&apos;s round-wire correction is meant for coils of many turns; for 1 or 2 turns it is only a guide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ピッチがコイル径の半分に近いか、それ以上です。Rosa の丸線補正の前提（ピッチがコイル径より十分小さい）から外れます。</source>
        <translation>The pitch is near half the coil diameter or more. Rosa&apos;s round-wire correction assumes a pitch much smaller than the coil diameter.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>使用周波数が見積もった自己共振周波数以上です。この周波数ではコイルはインダクタとして働きません。</source>
        <translation>The operating frequency is at or above the estimated self-resonant frequency. At this frequency the coil does not act as an inductor.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>長さ/直径が Medhurst の表の範囲 (0.1〜50) の外にあるため、Medhurst の自己容量と一端接地のときの自己共振周波数は求めません。</source>
        <translation>Length/diameter is outside Medhurst&apos;s table (0.1 to 50), so neither Medhurst&apos;s self-capacitance nor the self-resonance of a grounded coil is given.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>使用周波数が自己共振周波数の 3 分の 1 を超えています。見かけのインダクタンスは L/(1 − (f/f₀)²) に増え、Q は計算値より下がります。</source>
        <translation>The operating frequency is above a third of the self-resonance. The apparent inductance rises to L/(1 − (f/f₀)²), and Q falls below the figure given.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>線が表皮深さに比べて細く、Arnold の近接効果の表の範囲 (z ≥ 0.5) の外です。近接効果はごく小さいものとして扱います。</source>
        <translation>The wire is thin for its skin depth, below Arnold&apos;s proximity-effect table (z ≥ 0.5); the proximity effect is taken as negligible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>線の太さが表皮深さの 10 倍未満のため、Medhurst の抵抗係数（太い線の測定）による Q の検算は示しません。</source>
        <translation>The wire is less than ten skin depths thick, so Medhurst&apos;s resistance factor (measured on thick wire) gives no cross-check of Q.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>線の仕上がり外径は、IEC 60317-0-1 の表の隣り合う行の間を補間した値です。</source>
        <translation>The overall wire diameter is interpolated between neighbouring rows of the IEC 60317-0-1 table.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線の仕上がり外径は、IEC 60317-0-1 の表の範囲の外へ外挿した値です。実際の線の外径を入力することをおすすめします。</source>
        <translation>The overall wire diameter is extrapolated beyond the IEC 60317-0-1 table. Typing the real wire&apos;s overall diameter is advised.</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+154"/>
        <location filename="../coil/WindingDesign.cpp" line="+2"/>
        <source>入力値が有限の数ではありません。</source>
        <translation>An input value is not a finite number.</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>ボビンの直径は 0 より大きくしてください。</source>
        <translation>The former diameter must be greater than 0.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>ピッチが線の仕上がり外径より小さいと、隣り合う巻線が重なります。ピッチは仕上がり外径以上にしてください。</source>
        <translation>With a pitch below the overall wire diameter, neighbouring turns overlap. The pitch must be at least the overall diameter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>周波数は 0 以上にしてください。</source>
        <translation>The frequency must be 0 or more.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>銅の抵抗率を温度の一次式で求められるのは −100 °C から 200 °C までです。</source>
        <translation>Copper&apos;s resistivity is taken as linear in temperature from −100 °C to 200 °C only.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ボビンの比誘電率は 1 以上にしてください。</source>
        <translation>The relative permittivity of the former must be at least 1.</translation>
    </message>
    <message>
        <location line="+153"/>
        <source>丸線補正が電流シートのインダクタンスを上回ります。線の太さに対してコイルの径が小さすぎます。</source>
        <translation>The round-wire correction exceeds the current-sheet inductance: the coil&apos;s diameter is too small for the wire.</translation>
    </message>
    <message>
        <location filename="../coil/WindingDesign.cpp" line="-76"/>
        <location line="+71"/>
        <source>目標のインダクタンスは 0 より大きくしてください。</source>
        <translation>The wanted inductance must be greater than 0.</translation>
    </message>
    <message>
        <location line="-48"/>
        <source>1 回巻きでも目標のインダクタンスを超えます。</source>
        <translation>Even one turn gives more than the wanted inductance.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>この巻数では、密着巻きにしても目標のインダクタンスに届きません。巻数を増やしてください。</source>
        <translation>Even close-wound, these turns do not reach the wanted inductance. Increase the turns.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>この巻数で目標のインダクタンスにするには、ピッチをコイルの径より大きくしなければなりません。巻数を減らしてください。</source>
        <translation>With these turns the wanted inductance needs a pitch larger than the coil&apos;s diameter. Reduce the turns.</translation>
    </message>
</context>
<context>
    <name>WindingDesignCommands</name>
    <message>
        <location filename="../forms/WindingDesignCommands.cpp" line="+36"/>
        <source>コイルの設計 (*.spirelo-coil)</source>
        <translation>Coil designs (*.spirelo-coil)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>最近の設計(&amp;R)</source>
        <translation>&amp;Recent designs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF に書き出す(&amp;E)...</source>
        <translation>&amp;Export as PDF...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>設計ファイル(&amp;S)</source>
        <translation>De&amp;sign file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>設計ファイル</source>
        <translation>Design file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>設計を開く、保存する、印刷する、PDF に書き出す</source>
        <translation>Open, save, print or export the design as PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>コピー(&amp;Y)</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>入力、計算結果、注意、手法と出典を文字としてコピーする</source>
        <translation>Copy the inputs, results, warnings and methods with their sources as text</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>設計ファイル %1 を開けません。
%2</source>
        <translation>The design file %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>設計ファイル %1 に書き込めません。
%2</source>
        <translation>The design file %1 cannot be written.
%2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>設計シートを印刷する部品を読み込めませんでした。
%1</source>
        <translation>The part that prints the design sheet could not be loaded.
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>PDF %1 に書き込めません。
%2</source>
        <translation>The PDF %1 cannot be written.
%2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>設計を開く</source>
        <translation>Open a Design</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>設計を名前を付けて保存</source>
        <translation>Save the Design As</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>設計シートを印刷</source>
        <translation>Print the Design Sheet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>設計シートを PDF に書き出す</source>
        <translation>Export the Design Sheet as PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>WindingDesignFile</name>
    <message>
        <location filename="../sheet/WindingDesignFile.cpp" line="+29"/>
        <source>中身がありません</source>
        <translation>there is nothing in it</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ここに置けない文字があります</source>
        <translation>a character that cannot stand here</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>途中で終わっています</source>
        <translation>it ends in the middle of a value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数値の書き方が正しくありません</source>
        <translation>a number is not written as JSON writes numbers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>数値が倍精度の範囲を超えています</source>
        <translation>a number is beyond the range of a double</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>文字列に使えない文字かエスケープがあります</source>
        <translation>a string holds a control character or an invalid escape</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>UTF-8 ではないバイトがあります</source>
        <translation>bytes that are not UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>同じキーが 2 度あります</source>
        <translation>the same key twice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>入れ子が深すぎます</source>
        <translation>nested too deep</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>値の後に余分なものがあります</source>
        <translation>something follows the value</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>JSON として読めません (%1 行 %2 桁目): %3。</source>
        <translation>Not readable as JSON (line %1, column %2): %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 はオブジェクトでなければなりません。</source>
        <translation>%1 must be an object.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 はこの形式にない項目です。</source>
        <translation>%1 is not an entry of this format.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 がありません。</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>mode が %1 のときは %2 を書かないでください。</source>
        <translation>With the mode %1 the file must not have %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 と %2 はどちらか一方だけを書いてください。</source>
        <translation>Give only one of %1 and %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 の &quot;%2&quot; は使えません (%3 のいずれか)。</source>
        <translation>&quot;%2&quot; cannot be used for %1 (one of %3).</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 は数値でなければなりません。</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 は文字列でなければなりません。</source>
        <translation>%1 must be a string.</translation>
    </message>
    <message>
        <location line="+119"/>
        <location line="+5"/>
        <source>%1 は文字列の配列でなければなりません。</source>
        <translation>%1 must be a list of strings.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../sheet/WindingDesignFileAccess.cpp" line="+42"/>
        <source>ファイルが大きすぎます (設計ファイルは %1 バイトまで)。</source>
        <translation>The file is too large (a design file has at most %1 bytes).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Spirelo のコイル設計ファイルではありません (format が &quot;spirelo-coil&quot; ではありません)。</source>
        <translation>Not a Spirelo coil design file (its format is not &quot;spirelo-coil&quot;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>version が 1 以上の整数ではありません。</source>
        <translation>Its version is not a whole number of at least 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>この設計ファイルは形式の版 %1 で、このプログラムが読める版 (%2) より新しいものです。新しい Spirelo で開いてください。</source>
        <translation>This design file has version %1 of the format, newer than the version this program reads (%2). Open it with a newer Spirelo.</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignFileAccess.cpp" line="+17"/>
        <source>通常のファイルではありません。</source>
        <translation>Not a regular file.</translation>
    </message>
</context>
<context>
    <name>WindingDesignReport</name>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+12"/>
        <source>なし (裸線)</source>
        <translation>None (bare wire)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2種</source>
        <translation>Grade 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3種</source>
        <translation>Grade 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1種</source>
        <translation>Grade 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PTFE</source>
        <translation>PTFE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ポリエチレン</source>
        <translation>Polyethylene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ポリスチレン</source>
        <translation>Polystyrene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>空気 (自立巻き)</source>
        <translation>Air (self-supporting)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>巻き数を与えて計算</source>
        <translation>Turns given</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>インダクタンスから巻き数を求める</source>
        <translation>Turns for the inductance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>巻き数とインダクタンスからピッチを求める</source>
        <translation>Pitch for the turns and the inductance</translation>
    </message>
    <message>
        <location filename="../sheet/FieldNames.h" line="+80"/>
        <source>ボビンの直径</source>
        <translation>Former diameter</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>ボビンの比誘電率</source>
        <translation>Relative permittivity of the former</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+35"/>
        <source>ボビンの材質</source>
        <translation>Former material</translation>
    </message>
    <message>
        <location filename="../sheet/FieldNames.h" line="-13"/>
        <source>線径</source>
        <translation>Bare wire diameter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>仕上がり外径</source>
        <translation>Overall wire diameter</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>エナメル</source>
        <translation>Enamel</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+8"/>
        <source>求めるもの</source>
        <translation>Solved for</translation>
    </message>
    <message>
        <location filename="../sheet/FieldNames.h" line="-19"/>
        <source>巻き数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>目標のインダクタンス</source>
        <translation>Wanted inductance</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+7"/>
        <source>密巻き</source>
        <translation>close-wound</translation>
    </message>
    <message>
        <location filename="../sheet/FieldNames.h" line="+7"/>
        <source>使用周波数</source>
        <translation>Operating frequency</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+5"/>
        <source>なし</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../sheet/FieldNames.h" line="+14"/>
        <source>線の温度</source>
        <translation>Wire temperature</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>取り付け</source>
        <translation>Mounting</translation>
    </message>
    <message>
        <location filename="../sheet/WindingDesignReport.cpp" line="+4"/>
        <source>一端を接地</source>
        <translation>One end grounded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>両端を回路に接続</source>
        <translation>Both ends to the circuit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>電流シートのインダクタンス</source>
        <translation>Current-sheet inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>長岡係数 (完全楕円積分、算術幾何平均)</source>
        <translation>Nagaoka&apos;s coefficient (complete elliptic integrals, arithmetic-geometric mean)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>丸線のインダクタンス</source>
        <translation>Round-wire inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rosa の補正 A, B (幾何平均距離)</source>
        <translation>Rosa&apos;s corrections A and B (geometric mean distances)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線径と仕上がり外径</source>
        <translation>Wire and overall diameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AWG、SWG、エナメルの種別ごとの最大外径</source>
        <translation>AWG, SWG, the maximum overall diameter of each enamel grade</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>直流抵抗</source>
        <translation>DC resistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>国際標準軟銅の抵抗率と温度係数</source>
        <translation>Resistivity and temperature coefficient of the International Annealed Copper Standard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>表皮効果</source>
        <translation>Skin effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>丸線の厳密解 (ベッセル関数)</source>
        <translation>Exact solution for a round wire (Bessel functions)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>交流抵抗と Q</source>
        <translation>AC resistance and Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arnold の近接効果 (検算は Medhurst の係数)</source>
        <translation>Arnold&apos;s proximity effect (cross-checked with Medhurst&apos;s factor)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自己容量と自己共振 (両端を回路に接続)</source>
        <translation>Self-capacitance and self-resonance (both ends to the circuit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knight の式 (ボビンの比誘電率とピッチ角)</source>
        <translation>Knight&apos;s formula (the former&apos;s permittivity and the pitch angle)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>自己容量と自己共振 (一端を接地)</source>
        <translation>Self-capacitance and self-resonance (one end grounded)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medhurst の表による集中定数の見積もり</source>
        <translation>Lumped estimate from Medhurst&apos;s table</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>巻き数とピッチの設計</source>
        <translation>Designs of the turns and the pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>丸線のインダクタンスで解く (巻き数は割線法、ピッチは二分法)</source>
        <translation>Solved with the round-wire inductance (turns by a secant method, pitch by bisection)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>※ %1</source>
        <translation>• %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>入力</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>計算結果</source>
        <translation>Results</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>注意</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>手法と出典</source>
        <translation>Methods and sources</translation>
    </message>
</context>
<context>
    <name>WindingPlots</name>
    <message>
        <location filename="../forms/WindingPlotViews.cpp" line="+70"/>
        <source>周波数 (%1)</source>
        <translation>Frequency (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>使用周波数 %1 %2</source>
        <translation>Operating frequency %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>自己共振 %1 %2</source>
        <translation>Self-resonance %1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1。</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この取り付け方の自己共振周波数は求められないため、インピーダンスと位相は示せません。</source>
        <translation>This mounting has no self-resonance to give, so neither the impedance nor its phase can be shown.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>インピーダンス |Z|</source>
        <translation>Impedance |Z|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>周波数 (対数目盛) に対するインピーダンスの大きさ (対数目盛)。</source>
        <translation>The impedance&apos;s magnitude (logarithmic scale) against the frequency (logarithmic scale).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|Z| (Ω)</source>
        <translation>|Z| (Ω)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>%1 Ω</source>
        <translation>%1 Ω</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|Z|</source>
        <translation>|Z|</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>位相</source>
        <translation>Phase</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>周波数 (対数目盛) に対するインピーダンスの位相。</source>
        <translation>The impedance&apos;s phase against the frequency (logarithmic scale).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>位相 (°)</source>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+5"/>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+62"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>周波数 (対数目盛) に対する Q と、自己容量を含む実効 Q。</source>
        <translation>Q, and the effective Q with the self-capacitance, against the frequency (logarithmic scale).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Q (2πfL/R)</source>
        <translation>Q (2πfL/R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>実効 Q</source>
        <translation>Effective Q</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>実効 Q の最大 %1</source>
        <translation>Highest effective Q %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>実効 Q は %1 %2 で最大の %3。</source>
        <translation>The effective Q is highest at %1 %2: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+9"/>
        <source>見かけのインダクタンス</source>
        <translation>Apparent inductance</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>周波数 (対数目盛) に対する見かけのインダクタンス L/(1 − (f/f₀)²) (対数目盛)。自己共振周波数より下だけ。</source>
        <translation>The apparent inductance L/(1 − (f/f₀)²) (logarithmic scale) against the frequency (logarithmic scale), below the self-resonance only.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+22"/>
        <source>インダクタンス (μH)</source>
        <translation>Inductance (μH)</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+12"/>
        <location line="+4"/>
        <source>%1 μH</source>
        <translation>%1 μH</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>インダクタンス L</source>
        <translation>Inductance L</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>インダクタンス</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>この設計 %1 μH</source>
        <translation>This design %1 μH</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Q (%1 %2)</source>
        <translation>Q (%1 %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>この設計の Q %1</source>
        <translation>This design&apos;s Q %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>この設計</source>
        <translation>This design</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1に対するインダクタンス%2 (ボビンと線はこの設計のまま)。この設計は %3 で %4 μH。</source>
        <translation>Inductance%2 against %1, with the former and the wire of this design. This design: %4 μH at %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>と使用周波数での Q</source>
        <translation> and Q at the operating frequency</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>巻数に対する L と Q</source>
        <translation>L and Q against the turns</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>巻数</source>
        <translation>Turns</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 回</source>
        <translation>%1 turns</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ピッチに対する L と Q</source>
        <translation>L and Q against the pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ピッチ (%1)</source>
        <translation>Pitch (%1)</translation>
    </message>
</context>
<context>
    <name>WindingSearch</name>
    <message>
        <location filename="../coil/WindingSearch.cpp" line="+38"/>
        <source>目標のインダクタンスは 0 より大きくしてください。</source>
        <translation>The wanted inductance must be greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>探索には 0 より大きい使用周波数が要ります。</source>
        <translation>The search needs an operating frequency greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ボビンの直径を 1 つ以上指定してください。</source>
        <translation>Give at least one former diameter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ボビンの直径は 0 より大きくしてください。</source>
        <translation>The former diameter must be greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線を 1 つ以上指定してください。</source>
        <translation>Give at least one wire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ピッチの上限（線の仕上がり外径の倍数）は 1 以上にしてください。</source>
        <translation>The largest pitch (a multiple of the overall wire diameter) must be at least 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>コイルの長さと線の長さの上限は 0 より大きくしてください。</source>
        <translation>The longest coil and the longest wire must be greater than 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>自己共振周波数と使用周波数の比の下限は 0 以上にしてください。</source>
        <translation>The least ratio of self-resonance to operating frequency must be at least 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>示す設計の数は 1 以上にしてください。</source>
        <translation>At least one design must be shown.</translation>
    </message>
</context>
<context>
    <name>WindingSearchSheet</name>
    <message>
        <location filename="../sheet/WindingSearchSheet.cpp" line="+49"/>
        <source>値が多すぎます（%1 個まで）。</source>
        <translation>Too many values (at most %1).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>範囲は FROM:TO:STEP（STEP は 0 より大きく）で指定してください。</source>
        <translation>Give a range as FROM:TO:STEP (STEP greater than 0).</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>線の指定「%1」を読めません（例: awg14..awg30、swg16..swg30/2、0.3..1.5/0.1、awg14,awg16,0.8）。</source>
        <translation>Cannot read the wires “%1” (for example awg14..awg30, swg16..swg30/2, 0.3..1.5/0.1, awg14,awg16,0.8).</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>示す設計の数は 1 から 1000 までにしてください。</source>
        <translation>The number of designs shown must be from 1 to 1000.</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>目標のインダクタンスになるコイルを巻けません</source>
        <translation>no coil can be wound to the wanted inductance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>コイルの長さが上限を超えます</source>
        <translation>the coil is longer than the longest allowed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>線の長さが上限を超えます</source>
        <translation>the wire is longer than the longest allowed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>自己共振周波数が使用周波数の指定の倍数に届きません</source>
        <translation>the self-resonance does not reach the given multiple of the operating frequency</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>条件を満たす設計はありません。%1 件の候補のうち %2 件は、%3。</source>
        <translation>No design meets the constraints. Of %1 candidates, for %2 %3.</translation>
    </message>
</context>
<context>
    <name>WindingSheet</name>
    <message>
        <location filename="../sheet/WindingReaders.cpp" line="+98"/>
        <source>エナメルの種別は none、grade1、grade2、grade3 のいずれかで指定してください。</source>
        <translation>The enamel grade is one of none, grade1, grade2 and grade3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>取り付け方は free（両端を回路に接続）か grounded（一端を接地）で指定してください。</source>
        <translation>Give the mounting as free (both ends to the circuit) or grounded (one end grounded).</translation>
    </message>
    <message>
        <location filename="../sheet/WindingSheet.cpp" line="+85"/>
        <source>巻数と目標のインダクタンスからピッチを求めるときは、ピッチを入力しないでください。</source>
        <translation>Leave the pitch empty when the pitch is found from the turns and the wanted inductance.</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>巻数: %1 回</source>
        <translation>Turns: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>巻数 (実数解): %1 回</source>
        <translation>Turns (real solution): %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>インダクタンス</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>電流シート近似のインダクタンス</source>
        <translation>Current-sheet inductance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>丸線補正 (Rosa)</source>
        <translation>Round-wire correction (Rosa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線の外径</source>
        <translation>Overall wire diameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ピッチ</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>巻線の径 D</source>
        <translation>Winding diameter D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>巻線の長さ l</source>
        <translation>Winding length l</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>線の長さ (リード除く)</source>
        <translation>Wire length (without leads)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>直流抵抗 (%1 °C): %2 Ω</source>
        <translation>DC resistance (%1 °C): %2 Ω</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>表皮深さ</source>
        <translation>Skin depth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>交流抵抗 (表皮効果と近接効果, Arnold)</source>
        <translation>AC resistance (skin and proximity effect, Arnold)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q (Medhurst の係数による検算)</source>
        <translation>Q (cross-check by Medhurst&apos;s factor)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Q (表皮効果のみ, 届かない上限)</source>
        <translation>Q (skin effect only, a bound no coil reaches)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>見かけのインダクタンス (使用周波数で)</source>
        <translation>Apparent inductance (at the operating frequency)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>自己容量 (Knight)</source>
        <translation>Self-capacitance (Knight)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>自己共振周波数 (両端を回路に接続, Knight)</source>
        <translation>Self-resonance (both ends to the circuit, Knight)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>自己共振周波数 (一端を接地, Medhurst)</source>
        <translation>Self-resonance (one end grounded, Medhurst)</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>自己容量 (Medhurst)</source>
        <translation>Self-capacitance (Medhurst)</translation>
    </message>
</context>
</TS>
