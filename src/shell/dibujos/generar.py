#!/usr/bin/env python3
"""Dibuja los iconos y las imágenes de la ventana principal y de las ventanas pequeñas.

Sólo usa la biblioteca estándar: cada figura es una función que dice si un punto está dentro,
y cada píxel se muestrea varias veces para suavizar los bordes. Se ejecuta a mano cuando cambia
algún dibujo; los PNG resultantes se guardan en el repositorio.
"""
import math
import os
import struct
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))


def png(ruta, ancho, alto, pixeles):
    filas = b"".join(b"\x00" + bytes(pixeles[y * ancho * 4:(y + 1) * ancho * 4]) for y in range(alto))

    def trozo(tipo, datos):
        return struct.pack(">I", len(datos)) + tipo + datos + struct.pack(">I", zlib.crc32(tipo + datos))

    cabecera = struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0)
    with open(os.path.join(AQUI, ruta), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", cabecera)
                + trozo(b"IDAT", zlib.compress(filas, 9)) + trozo(b"IEND", b""))


# Figuras: devuelven si (x, y) está dentro, y su caja para no muestrear de más.
def rect(x0, y0, x1, y1):
    return (lambda x, y: x0 <= x <= x1 and y0 <= y <= y1), (x0, y0, x1, y1)


def circulo(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r)


def anillo(cx, cy, r0, r1):
    return ((lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1),
            (cx - r1, cy - r1, cx + r1, cy + r1))


def poligono(puntos):
    def dentro(x, y):
        c = False
        j = len(puntos) - 1
        for i in range(len(puntos)):
            xi, yi = puntos[i]
            xj, yj = puntos[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    xs = [p[0] for p in puntos]
    ys = [p[1] for p in puntos]
    return dentro, (min(xs), min(ys), max(xs), max(ys))


def trazo(x0, y0, x1, y1, grosor):
    dx, dy = x1 - x0, y1 - y0
    largo2 = dx * dx + dy * dy or 1e-9

    def dentro(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / largo2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (grosor / 2) ** 2
    g = grosor / 2
    return dentro, (min(x0, x1) - g, min(y0, y1) - g, max(x0, x1) + g, max(y0, y1) + g)


def dibujar(ruta, ancho, alto, capas, muestras=3, fondo=(0, 0, 0, 0)):
    pix = [0.0] * (ancho * alto * 4)
    for y in range(alto):
        for x in range(ancho):
            i = (y * ancho + x) * 4
            pix[i:i + 4] = [fondo[0], fondo[1], fondo[2], fondo[3]]
    for figura, color in capas:
        dentro, (bx0, by0, bx1, by1) = figura
        for y in range(max(0, int(by0) - 1), min(alto, int(by1) + 2)):
            for x in range(max(0, int(bx0) - 1), min(ancho, int(bx1) + 2)):
                n = 0
                for sy in range(muestras):
                    for sx in range(muestras):
                        if dentro(x + (sx + 0.5) / muestras, y + (sy + 0.5) / muestras):
                            n += 1
                if not n:
                    continue
                c = color(x, y) if callable(color) else color
                a = (c[3] if len(c) > 3 else 255) / 255.0 * n / (muestras * muestras)
                i = (y * ancho + x) * 4
                ao = pix[i + 3] / 255.0
                af = a + ao * (1 - a)
                for k in range(3):
                    pix[i + k] = (c[k] * a + pix[i + k] * ao * (1 - a)) / af if af else 0
                pix[i + 3] = af * 255
    png(ruta, ancho, alto, [int(round(v)) for v in pix])


def degradado(c0, c1, y0, y1):
    def color(x, y):
        t = max(0.0, min(1.0, (y - y0) / float(y1 - y0)))
        return tuple(int(c0[k] + (c1[k] - c0[k]) * t) for k in range(3)) + (255,)
    return color


AZUL = (30, 90, 150)
AZUL_CLARO = (110, 170, 210)
VERDE = (40, 150, 70)
AMARILLO = (240, 200, 60)
GRIS = (110, 110, 110)
BLANCO = (255, 255, 255)
NEGRO = (30, 30, 30)
ROJO = (200, 50, 40)


def flecha(derecha, color):
    if derecha:
        puntos = [(4, 12), (17, 12), (17, 5), (29, 16), (17, 27), (17, 20), (4, 20)]
    else:
        puntos = [(28, 12), (15, 12), (15, 5), (3, 16), (15, 27), (15, 20), (28, 20)]
    return [(poligono(puntos), color)]


def arbol(raiz, hojas):
    capas = [(trazo(16, 8, 8, 22, 2), GRIS), (trazo(16, 8, 24, 22, 2), GRIS),
             (trazo(16, 8, 16, 22, 2), GRIS)]
    capas += [(rect(11, 3, 21, 11), raiz)]
    for x in (3, 12, 21):
        capas.append((rect(x, 20, x + 8, 28), hojas))
    return capas


barra = {
    "nuevo": [(poligono([(7, 3), (20, 3), (26, 9), (26, 29), (7, 29)]), BLANCO),
              (poligono([(20, 3), (26, 9), (20, 9)]), (200, 200, 200)),
              (trazo(7, 3, 20, 3, 1.5), NEGRO), (trazo(20, 3, 26, 9, 1.5), NEGRO),
              (trazo(26, 9, 26, 29, 1.5), NEGRO), (trazo(26, 29, 7, 29, 1.5), NEGRO),
              (trazo(7, 29, 7, 3, 1.5), NEGRO)],
    "abrir": [(poligono([(3, 8), (12, 8), (14, 11), (27, 11), (27, 27), (3, 27)]), (200, 150, 40)),
              (poligono([(7, 15), (30, 15), (26, 27), (3, 27)]), AMARILLO)],
    "guardar": [(rect(4, 4, 28, 28), AZUL), (rect(9, 4, 23, 13), BLANCO), (rect(18, 6, 21, 11), AZUL),
                (rect(8, 18, 24, 28), (220, 220, 220))],
    "vista": [(anillo(13, 13, 6, 9), NEGRO), (circulo(13, 13, 6), (200, 230, 250)),
              (trazo(19, 19, 28, 28, 4), NEGRO)],
    "imprimir": [(rect(9, 3, 23, 12), BLANCO), (rect(4, 11, 28, 23), GRIS), (rect(9, 19, 23, 29), BLANCO),
                 (trazo(11, 23, 21, 23, 1), NEGRO), (trazo(11, 26, 21, 26, 1), NEGRO),
                 (circulo(24, 15, 1.5), VERDE)],
    "retroceder": flecha(False, VERDE),
    "continuar": flecha(True, VERDE),
    "requerimientos": arbol(ROJO, AZUL),
    "componentes": arbol(VERDE, AMARILLO),
    "tiempo": [(circulo(16, 16, 13), NEGRO), (circulo(16, 16, 11), BLANCO), (trazo(16, 16, 16, 8, 2.5), NEGRO),
               (trazo(16, 16, 22, 19, 2.5), NEGRO), (circulo(16, 16, 2), ROJO)],
    "compilar": [(rect(5, 3, 23, 29), BLANCO), (trazo(9, 9, 19, 9, 1.5), GRIS), (trazo(9, 13, 19, 13, 1.5), GRIS),
                 (trazo(9, 17, 15, 17, 1.5), GRIS), (trazo(14, 22, 19, 27, 3.5), VERDE),
                 (trazo(19, 27, 29, 13, 3.5), VERDE)],
}
for nombre, capas in barra.items():
    dibujar("barra/%s.png" % nombre, 32, 32, capas, muestras=4)

dibujar("continuar.png", 32, 32, flecha(True, VERDE), muestras=4)
dibujar("retroceder.png", 32, 32, flecha(False, VERDE), muestras=4)

# Logotipo: un anillo con tres puntos, los tres ejes del método.
logo = [(circulo(64, 64, 60), degradado(AZUL_CLARO, AZUL, 4, 124)), (anillo(64, 64, 40, 48), BLANCO),
        (poligono([(64, 30), (94, 84), (34, 84)]), (255, 255, 255, 220))]
for cx, cy, c in ((64, 30, ROJO), (94, 84, VERDE), (34, 84, AMARILLO)):
    logo.append((circulo(cx, cy, 9), c))
dibujar("logo.png", 128, 128, logo, muestras=2)

dibujar("titulo.png", 164, 54, [(rect(0, 0, 164, 54), degradado(AZUL, AZUL_CLARO, 0, 54)),
                                (rect(8, 40, 56, 46), ROJO), (rect(58, 40, 106, 46), VERDE),
                                (rect(108, 40, 156, 46), AMARILLO), (circulo(20, 20, 10), BLANCO),
                                (rect(36, 14, 150, 18), BLANCO), (rect(36, 24, 120, 28), BLANCO)],
        muestras=2)

dibujar("fondo1.png", 242, 63, [(rect(0, 20, 242, 44), (150, 190, 205)), (circulo(30, 32, 28), AZUL),
                                (circulo(90, 32, 22), AZUL_CLARO), (circulo(140, 32, 16), (70, 130, 180))],
        muestras=2)
dibujar("fondo2.png", 165, 63, [(poligono([(0, 63), (60, 5), (120, 63)]), AZUL_CLARO),
                                (poligono([(50, 63), (110, 20), (165, 63)]), (70, 130, 180))], muestras=2)
dibujar("fondo3.png", 113, 89, [(rect(10, 60, 30, 89), AZUL), (rect(40, 40, 60, 89), AZUL_CLARO),
                                (rect(70, 15, 90, 89), (70, 130, 180))], muestras=2)

dibujar("presentacion.png", 480, 288,
        [(rect(0, 0, 480, 288), degradado((235, 245, 250), (150, 195, 215), 0, 288)),
         (anillo(400, 230, 90, 100), (255, 255, 255, 120)), (anillo(60, 40, 50, 56), (255, 255, 255, 120)),
         (rect(0, 270, 480, 288), AZUL)], muestras=1)

dibujar("aviso.png", 48, 48, [(poligono([(24, 3), (46, 44), (2, 44)]), AMARILLO),
                              (trazo(24, 16, 24, 30, 5), NEGRO), (circulo(24, 37, 3), NEGRO)], muestras=4)
